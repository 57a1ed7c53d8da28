#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/tables/Reward.h"

#include <span>

namespace velmora {

class IconTextElement;
class Template;

/// A row of rewards, each an icon with its amount text, or with the bare amount when it has none (a skin shows "1").
class LoginRewardList final : public Component {
public:
    void SetRewards(std::span<const Reward> rewards);
    void ShowLabels(bool areShown) const;

private:
    Asset<Template> rewardElementPrefab;

    std::vector<Ref<IconTextElement>> _rewardElements;

    BOOST_DESCRIBE_CLASS(LoginRewardList, (Component), (), (), (rewardElementPrefab))
};

} // namespace velmora
