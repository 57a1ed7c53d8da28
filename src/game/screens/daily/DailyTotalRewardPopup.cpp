/*
 * Shows the rewards of a login milestone; Init keeps the list, fills in the title and the reward
 * icons, and connects the close handler.
 */
#include "game/screens/daily/DailyTotalRewardPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/TranslationText.h"
#include "game/screens/daily/LoginRewardList.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(DailyTotalRewardPopup);

void DailyTotalRewardPopup::Init(int totalDays, std::vector<Reward> totalRewards) {
    _rewards = std::move(totalRewards);
    title->SetFormat("DayNRewards", totalDays);
    // Reads the member, since the parameter was moved from above.
    rewardList->SetRewards(_rewards);
    OnClose.Connect(*this, &DailyTotalRewardPopup::OnClosed);
}

} // namespace velmora
