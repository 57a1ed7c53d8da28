/*
 * Shows the login calendar and hands out the day's rewards when it closes. Init stores the rewards
 * and the day count, draws the week and the milestone bar, and connects the close handler. On
 * closing, an ordinary day is paid at once, while on a milestone day a second popup opens and the
 * daily rewards wait until that one closes too. Both paths end in ReceiveDailyRewards, which
 * records the login day.
 */
#include "game/screens/daily/DailyRewardPopup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Consts.h"
#include "game/foundation/ResourceService.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/screens/daily/DailyDayMarker.h"
#include "game/screens/daily/DailyRewardElement.h"
#include "game/screens/daily/DailyTotalRewardPopup.h"
#include "game/screens/rewards/BonusRewardPoint.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/LerpSlider.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(DailyRewardPopup);

namespace {

std::vector<Reward> RewardsOfDay(int day) {
    return RewardSystem::GetUnwrappedBundle(UserData::GetFromMain<UserQuestData>().GetContinuousDailyReward(day));
}

// The last milestone is the full bar, so the list has to be in ascending order. If it ended at 28,
// 7 days would give 0.25, and 35 days would be held at 1.
float ShareOfBar(int days) {
    return std::clamp(static_cast<float>(days) / Consts::TotalRewardDays.back(), 0.0F, 1.0F);
}

} // namespace

void DailyRewardPopup::Init(int continuousDays, int totalDays, std::vector<Reward> totalRewards) {
    _rewards = RewardsOfDay(continuousDays);
    _totalRewards = std::move(totalRewards);
    // Must be set before ShowTotalDays, which reads it for the text, the bar and the check marks.
    _totalDays = totalDays;
    ShowWeek(continuousDays);
    ShowTotalDays();
    OnClose.Connect(*this, &DailyRewardPopup::OnClosed);
}

void DailyRewardPopup::ShowWeek(int continuousDays) {
    int day = 1;
    for (const auto& card : rewardElements) {
        card->SetDay(day);
        card->SetRewards(RewardsOfDay(day));
        // On day 3, cards 1 and 2 are received, card 3 is receivable and shows its values, and
        // later cards have neither layer.
        card->SetActiveReceivedLayer(day < continuousDays);
        card->SetActiveReceivableLayer(day == continuousDays);
        card->SetActiveRewardValues(day == continuousDays);
        ++day;
    }
}

void DailyRewardPopup::ShowTotalDays() {
    // The exchange empties the list before the new marks are added, so a repeated call neither
    // doubles the marks nor keeps destroyed ones.
    for (const auto& mark : std::exchange(_milestoneMarks, {})) ResourceService::Destroy(mark);
    for (const int day : Consts::TotalRewardDays) AddMilestone(day);

    totalDaysText->SetText(std::to_string(_totalDays));
    // Starts the bar at yesterday's share and then sends it to today's, so that the new day is
    // seen being added.
    totalDaysSlider->SetValue(ShareOfBar(_totalDays - 1), false);
    totalDaysSlider->SetValue(ShareOfBar(_totalDays), true);
}

void DailyRewardPopup::AddMilestone(int day) {
    const auto marker = ResourceService::Instantiate<DailyDayMarker>(dayMarkerPrefab, totalDaysSlider);
    // Strictly less, because the reward of a milestone reached today is still to be handed out: on
    // day 7, the mark for 7 stays unchecked.
    marker->SetChecked(day < _totalDays);
    const auto number = ResourceService::Instantiate<BonusRewardPoint>(bonusRewardPointPrefab, totalDaysSlider);
    number->SetText(std::to_string(day));

    for (SceneObject* mark : {&marker->Object(), &number->Object()}) {
        RectTransform& rect = RectTransform::Of(*mark);
        // Equal horizontal anchors pin the mark to its share of the bar, whatever the bar's width.
        // The vertical anchors stay as the prefab has them.
        rect.SetAnchors({ShareOfBar(day), rect.AnchorMin().y}, {ShareOfBar(day), rect.AnchorMax().y});
        rect.SetAnchoredX(0);
        _milestoneMarks.emplace_back(*mark);
    }
}

void DailyRewardPopup::OnClosed() {
    if (_totalRewards.empty()) return ReceiveDailyRewards(_rewards, GetsDouble());

    // The day counts as collected only together with its milestone, which a game that ends in between would lose.
    auto& milestone = PopupManager::Open<DailyTotalRewardPopup>();
    milestone.Init(_totalDays, _totalRewards);
    // The handler owns copies of the rewards and the doubling choice, because this popup is
    // already closing and may be gone when the milestone closes. That is also why
    // ReceiveDailyRewards is static.
    milestone.OnClose.Connect(
        milestone, [rewards = _rewards, getDouble = GetsDouble()] { ReceiveDailyRewards(rewards, getDouble); });
}

void DailyRewardPopup::ReceiveDailyRewards(std::span<const Reward> rewards, bool getDouble) {
    UserData::GetFromMain<UserQuestData>().UpdateLoginDays();
    Receive(rewards, getDouble);
}

} // namespace velmora
