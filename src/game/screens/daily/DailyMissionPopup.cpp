/*
 * Shows today's missions with their overall progress, a countdown to the next set and the reward
 * for finishing them all. UpdateContents reads the quest data and redraws the rows, the bar and
 * the total reward; it runs when the popup is enabled and again when the day changes. The
 * countdown is separate and is rewritten on every update.
 */
#include "game/screens/daily/DailyMissionPopup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/foundation/CommonUtils.h"
#include "game/foundation/Consts.h"
#include "game/foundation/ServerTime.h"
#include "game/foundation/Translation.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/screens/daily/DailyMissionElement.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/ToastMessage.h"

namespace velmora {

VELMORA_COMPONENT(DailyMissionPopup);

void DailyMissionPopup::OnEnable() {
    PopupBase::OnEnable();
    totalRewardButton->OnClickButton.Connect(*this, &DailyMissionPopup::ClaimTotalReward);
    totalRewardAmountText->SetText(std::to_string(Consts::TotalDailyMissionReward));
    UpdateContents();
    // The game manager can be absent, both here and in OnDisable, so each side checks before it
    // touches the signal.
    if (const auto game = GameManager::Instance()) game->OnDayChanged.Connect(*this, &DailyMissionPopup::OnDayChanged);
}

void DailyMissionPopup::OnDisable() {
    if (const auto game = GameManager::Instance()) game->OnDayChanged.Disconnect(*this);
    PopupBase::OnDisable();
}

void DailyMissionPopup::OnUpdate() {
    // The cast drops the fraction, so 59.9 seconds left are shown as 59.
    const int seconds = static_cast<int>(ServerTime::GetTimeUntilNextUtcMidnight().TotalSeconds());
    timeText->SetText(Translation::GetFormat("ResetTimeText", FormatUtil::GetFormattedTime(seconds)));
}

/// The stage listened first, so it has drawn the new missions by now.
void DailyMissionPopup::OnDayChanged() {
    ToastMessage::Spawn("NoticeChangedDailyMission");
    UpdateContents();
}

void DailyMissionPopup::UpdateContents() {
    const auto& quests = UserData::GetFromMain<UserQuestData>();
    const std::vector<std::string> ids = quests.KnownMissionIds();
    elements->RefreshContent(ids);

    const auto completed = std::ranges::count_if(ids, [&](const auto& id) { return quests.IsMissionCompleted(id); });
    // An empty list would divide zero by zero, so it shows an empty bar. With 3 of 5 missions
    // completed the bar stands at 0.6.
    progressSlider->SetValue(ids.empty() ? 0 : static_cast<float>(completed) / static_cast<float>(ids.size()));
    progressText->SetText(Format("{0} / {1}", completed, ids.size()));
    // Without the check for an empty list, 0 completed of 0 missions would count as earned.
    ShowTotalReward(!ids.empty() && completed == std::ssize(ids), quests.TotalDailyMissionRewardReceived());
}

// Exactly one of the three groups is shown: received wins over the other two, and an unreceived
// reward is either receivable or not. The button is enabled together with the receivable group.
void DailyMissionPopup::ShowTotalReward(bool isEarned, bool isReceived) {
    totalRewardButton->SetEnabled(isEarned && !isReceived);
    totalRewardReceivableGroup->SetActive(isEarned && !isReceived);
    totalRewardNotReceivableGroup->SetActive(!isEarned && !isReceived);
    totalRewardReceivedGroup->SetActive(isReceived);
}

void DailyMissionPopup::ClaimTotalReward() {
    UserData::GetFromMain<UserQuestData>().SetReceivedTotalDailyMissionReward(true);
    // Nothing has to be counted again: the reward was earned, and passing true twice disables the
    // button and shows the received group.
    ShowTotalReward(true, true);
    // The particles start from the button's position, which is still valid because the button is
    // disabled and not hidden here.
    RewardSystem::ReceiveWithParticles(
        {ItemType::Currency, FormatValue(CurrencyType::Gem), Consts::TotalDailyMissionReward},
        RectTransform::Of(*totalRewardButton).WorldPosition());
}

} // namespace velmora
