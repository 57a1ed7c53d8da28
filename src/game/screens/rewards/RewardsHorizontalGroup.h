#pragma once

#include "game/screens/rewards/RewardUIElement.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class ScrollView;

/// A scrolling row of reward cards that pop in together.
class RewardsHorizontalGroup final : public ElementGroupBehavior<RewardUIElement> {
public:
    void SetRewards(std::span<const Reward> rewards);

private:
    Ref<ScrollView> rewardsScrollView;

    BOOST_DESCRIBE_CLASS(RewardsHorizontalGroup, (ElementGroupBehavior<RewardUIElement>), (), (), (rewardsScrollView))
};

} // namespace velmora
