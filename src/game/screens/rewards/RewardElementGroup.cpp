/*
 * Hands the rewards straight to the group's refresh, with no animation or scrolling added.
 */
#include "game/screens/rewards/RewardElementGroup.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RewardElementGroup);

void RewardElementGroup::SetRewards(std::span<const Reward> rewards) {
    RefreshContent(rewards);
}

} // namespace velmora
