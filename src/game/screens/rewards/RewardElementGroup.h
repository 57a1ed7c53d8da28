#pragma once

#include "game/screens/rewards/RewardUIElement.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

/// A list of reward cards that are simply there, as on a shop package.
class RewardElementGroup final : public ElementGroupBehavior<RewardUIElement> {
public:
    void SetRewards(std::span<const Reward> rewards);

    BOOST_DESCRIBE_CLASS(RewardElementGroup, (ElementGroupBehavior<RewardUIElement>), (), (), ())
};

} // namespace velmora
