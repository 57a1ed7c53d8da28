#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/tables/Reward.h"

#include <span>

namespace velmora {

class IconTextElement;
class Template;

/// A row of rewards, each an icon with its amount text. A skin or a costume has none.
class LoginRewardList final : public Component {
public:
    /// What a reward without an amount text shows in its place.
    enum class WithoutAmountText { Nothing, BareAmount };

    /// With `BareAmount` a skin shows "1".
    void SetRewards(std::span<const Reward> rewards, WithoutAmountText without = WithoutAmountText::Nothing);
    void ShowLabels(bool areShown) const;

private:
    Asset<Template> rewardElementPrefab;

    std::vector<Ref<IconTextElement>> _rewardElements;

    BOOST_DESCRIBE_CLASS(LoginRewardList, (Component), (), (), (rewardElementPrefab))
};

} // namespace velmora
