/*
 * Refills the row of cards, starts their entrances without any stagger and returns the scroll to
 * the start.
 */
#include "game/screens/rewards/RewardsHorizontalGroup.h"

#include "engine/canvas/ScrollView.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RewardsHorizontalGroup);

void RewardsHorizontalGroup::SetRewards(std::span<const Reward> rewards) {
    RefreshContent(rewards, [](RewardUIElement& card, const Reward& reward) {
        Log::Info("ItemType: {}, Id: {}, Amount: {}", FormatValue(reward.ItemType), reward.ItemId, reward.ItemAmount);
        // The animation looks up the frame of the card's reward, so the card must be filled by
        // now.
        card.ShowAppearAnimation();
    });
    rewardsScrollView->ScrollToStart();
}

} // namespace velmora
