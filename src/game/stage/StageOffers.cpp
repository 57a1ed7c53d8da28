// What the stage brings to the player from time to time: offers, the VIP, and the daily and idle rewards. None of it
// shows while a popup is open.

#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/foundation/GlobalEvents.h"
#include "game/foundation/Timer.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/facilities/VipFoothold.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/units/VipUnit.h"
#include "game/progression/Features.h"
#include "game/progression/RewardSystem.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/daily/DailyTotalRewardPopup.h"
#include "game/screens/idle/IdleRewardsPopup.h"
#include "game/screens/main/MainCanvas.h"
#include "game/screens/offers/AdOfferButton.h"
#include "game/screens/offers/VipInvitePopup.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/widgets/PopupManager.h"

namespace velmora {
namespace {

constexpr std::int64_t MinCashOffer = 300;
constexpr float VipIntervalSec = Consts::VipIntervalMinutes * 60;
constexpr float VipFocusDuration = 2;
constexpr float DailyRewardDelay = 0.2F;

bool HasRoomLevel(std::string_view stageId, std::string_view roomId, int level) {
    return UnlockConditionSystem::IsUnlock(ConditionType::RoomLevel, roomId, std::to_string(level), stageId);
}

// The ids are taken by value because the routine keeps them across its waits, when the caller's
// strings may be gone.
Routine WaitForRoomLevel(std::string stageId, std::string roomId, int level) {
    while (!HasRoomLevel(stageId, roomId, level)) co_await WaitForSeconds(1);
}

// Both conditions must be clear in the same check: no popup open and this offer not on screen. The
// lambda holds its own Ref, as it is called after this function has returned.
Wait WaitForTurnOf(const AdOfferButton& offer) {
    return WaitWhile([offer = Ref(offer)] { return PopupManager::IsAnyOpenPopup() || offer->IsShowing(); });
}

// The dearest pad sets the offer, with MinCashOffer as the floor. If the factor were 0.5, a top
// price of 1000 would give 500, while 400 would give 200 and so be raised to 300.
std::int64_t CashOfferFor(const std::vector<Ref<UnlockFoothold>>& footholds) {
    std::int64_t highestPrice = 0;
    for (const auto& foothold : footholds) highestPrice = std::max(highestPrice, foothold->Price());
    return std::max(MinCashOffer, static_cast<std::int64_t>(Consts::CashOfferValue * static_cast<float>(highestPrice)));
}

} // namespace

Routine Stage::CheckCashOfferRoutine() {
    co_await WaitForRoomLevel(Consts::DefaultStageId, Consts::DefaultRoomId, 2);
    while (true) {
        co_await WaitForSeconds(Consts::CashOfferIntervalSec);
        co_await WaitForTurnOf(MainCanvas::Instance()->CashOffer());
        // The pads are read after the waits, so the offer fits what is for sale now. With none for
        // sale, this round is skipped and a full interval passes again.
        if (const auto footholds = GetUnlockableFootholds(); !footholds.empty())
            MainCanvas::Instance()->ShowCashOffer(CashOfferFor(footholds));
    }
}

Routine Stage::CheckMoveSpeedOfferRoutine() {
    co_await WaitForRoomLevel(Consts::DefaultStageId, Consts::TutorialFirstAreaLastRoomId, 1);
    while (true) {
        co_await WaitForSeconds(Consts::MoveSpeedOfferIntervalSec);
        co_await WaitWhile([] { return UserData::GetFromMain<UserTimeData>().HasBuff(BuffType::SpeedBoost); });
        co_await WaitForTurnOf(MainCanvas::Instance()->MoveSpeedOffer());
        // Checked after the waits, so that a purchase made during them counts. It ends the routine
        // rather than skipping one round.
        if (UserData::GetFromMain<UserProfileData>().GetPurchased(Consts::ShopId_PremiumPackage) > 0) co_return;
        MainCanvas::Instance()->ShowMoveSpeedOffer();
    }
}

// Without a pad no visit ever starts, which is why the visit methods use _vipFoothold unchecked.
void Stage::StartVipVisits() {
    if (!_vipFoothold) return;

    // After a prestige the tutorial's event never comes again.
    if (Features::HadPrestigeFirstStage() ||
        HasRoomLevel(Consts::DefaultStageId, Consts::TutorialFirstAreaLastRoomId, 2)) {
        StartRoutine(CheckVipRoutine());
        return;
    }
    GlobalEventSystem::Subscribe<EventTutoFirstAreaRoomsLevelUpDone>(*this,
                                                                     [this] { StartRoutine(CheckVipRoutine()); });
}

// Visits come one at a time. The interval counts only in frames with no popup open and no VIP
// present: if 20 of 100 seconds pass under a popup, 80 count. After an accepted invitation
// VipVisitRoutine returns early, but _invitedVipUnit stays set until the VIP exits, so the next
// interval stands still until then.
Routine Stage::CheckVipRoutine() {
    co_await WaitForRoomLevel(_stageId, VipRoomId().Name, 1);
    while (true) {
        for (Timer interval(VipIntervalSec); !interval.IsTimeOut(); co_await NextFrame())
            if (!PopupManager::IsAnyOpenPopup() && !_invitedVipUnit) interval.Update(Time::Delta());
        co_await VipVisitRoutine();
    }
}

Routine Stage::VipVisitRoutine() {
    const auto vip = ResourceService::Instantiate<VipUnit>(_vipFoothold->VipUnitPrefab(), *this);
    _invitedVipUnit = vip;
    // BindObjects ran before this unit existed, so it is initialised by hand, and lookups through
    // the index do not find it.
    vip->OnInit(*this);
    vip->GetTransform().SetPosition(TryGetStageDriven<HotelCounter>()->Entrance().Position());
    co_await vip->MoveToTargetRoutine(_vipFoothold->VipUnitHolder());

    ShowVipInvitation(true);
    MainCanvas::Instance()->ShowVipNavigationButton(true);
    // The offer ends in one of two ways. Accepting it clears _isVipInvitingInProgress through
    // InviteVip, and this routine lets go of the VIP; otherwise the time runs out and the VIP is
    // sent off below. The clock stands still while the invitation is open, so it cannot expire
    // under the player's eyes.
    for (Timer offer(Consts::VipOfferDurationSec); !offer.IsTimeOut(); co_await NextFrame()) {
        if (!_isVipInvitingInProgress) co_return;
        if (!PopupManager::IsOpen<VipInvitePopup>()) offer.Update(Time::Delta());
    }
    // The invitation may have been opened in the very last frame.
    co_await WaitWhile(PopupManager::IsOpen<VipInvitePopup>);
    // The player may have accepted during the wait above, and a VIP who has checked in must not be
    // walked out.
    if (!_isVipInvitingInProgress) co_return;

    ShowVipInvitation(false);
    MainCanvas::Instance()->ShowVipNavigationButton(false);
    co_await vip->Exit();
    // Cleared only after the exit has finished, since this is what lets the next interval count.
    _invitedVipUnit = nullptr;
}

// The flag, the pad and the offer on the canvas change together. VipVisitRoutine and OpenVipPopup
// go by the flag.
void Stage::ShowVipInvitation(bool show) {
    _isVipInvitingInProgress = show;
    _vipFoothold->SetActive(show);
    MainCanvas::Instance()->ShowVipOffer(show);
}

void Stage::OpenVipPopup() {
    if (!_isVipInvitingInProgress || PopupManager::IsOpen<VipInvitePopup>()) return;
    PopupManager::Open<VipInvitePopup>().Init([this] { InviteVip(); }, _invitedVipUnit->GetCostumeChanger());
}

void Stage::InviteVip() {
    // Clearing the flag comes with this call, and it stops VipVisitRoutine from sending the VIP
    // away.
    ShowVipInvitation(false);

    VipUnit& vip = *_invitedVipUnit;
    vip.GetTransform().SetPosition(_vipFoothold->VipUnitModel().GetTransform().Position());
    vip.CheckIn();
    // From here this callback, not VipVisitRoutine, ends the visit. The navigation button stays
    // until then.
    vip.OnExit = [this] {
        _invitedVipUnit = nullptr;
        MainCanvas::Instance()->ShowVipNavigationButton(false);
    };
    // The request leaves by itself, 2 seconds after the camera has arrived, so nobody has to
    // release it.
    MainCamera::Instance()->FocusOnTarget(vip.GetTransform(), true, VipFocusDuration);
    UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::Serve, "VIP");
}

// With the second features open, both checks simply follow the change of day. Before that, each
// waits for its own event, runs once at that moment and follows the days from then on. The
// handlers copy everyDay because they outlive this call.
void Stage::SubscribeDailyChecks() {
    const auto everyDay = [this](void (Stage::*check)()) {
        if (const auto gameManager = GameManager::Instance()) gameManager->OnDayChanged.Connect(*this, check);
    };
    if (Features::AreSecondFeaturesOpen()) {
        everyDay(&Stage::CheckDailyMission);
        everyDay(&Stage::CheckDailyRewards);
        return;
    }

    GlobalEventSystem::Subscribe<EventUnlockSecondFeaturesFoothold>(*this, [this, everyDay] {
        CheckDailyMission();
        everyDay(&Stage::CheckDailyMission);
    });
    GlobalEventSystem::Subscribe<EventTutoDailyMissionComplete>(*this, [this, everyDay] {
        CheckDailyRewards();
        everyDay(&Stage::CheckDailyRewards);
    });
}

// A draw from today's date is left alone, so the start-up and the day change can both call this. A
// draw at 23:50 is replaced by a check at 00:10, as the date counts and not the hours between.
void Stage::CheckDailyMission() {
    auto& quests = UserData::GetFromMain<UserQuestData>();
    const DateTime lastDraw(quests.LastDailyMissionReceivedTimeTicks());
    if (Features::AreFirstFeaturesOpen() && !ServerTime::IsSameDate(lastDraw, ServerTime::Now()))
        quests.CreateDailyMission();
}

// Only one check runs at a time. A call that comes while the reward popups are still open is
// dropped, not queued.
void Stage::CheckDailyRewards() {
    if (!_dailyRewardsRoutine.IsRunning()) _dailyRewardsRoutine = StartRoutine(DailyRewardsCheckRoutine());
}

Routine Stage::DailyRewardsCheckRoutine() {
    const auto& quests = UserData::GetFromMain<UserQuestData>();
    if (!quests.CanReceiveTodaysReward()) co_return;

    co_await WaitForSeconds(DailyRewardDelay);
    co_await WaitWhile(PopupManager::IsAnyOpenPopup);

    // Read after the waits, so the day counts are those of the moment when the popup opens.
    const LoginDays days = quests.GetLoginDays();
    PopupManager::Open<DailyRewardPopup>().Init(
        days.Continuous, days.Total, RewardSystem::GetUnwrappedBundle(quests.GetTotalDailyReward(days.Total)));
    // A midnight before the reward is collected must not offer it a second time.
    co_await WaitWhile(
        [] { return PopupManager::IsOpen<DailyRewardPopup>() || PopupManager::IsOpen<DailyTotalRewardPopup>(); });
}

// A new hotel only loses its new mark and shows no popup. Otherwise the popup is due if the second
// hotel is unlocked; if not, the first unlock event clears what has been saved so far, and the
// handler then removes itself.
Routine Stage::StartIdleRewardsRoutine() {
    if (_record->IsNew()) {
        _record->SetIsNew(false);
    } else if (UnlockConditionSystem::IsUnlock(ConditionType::UnlockStage, Consts::SecondStageId)) {
        co_await IdleRewardsCheckRoutine();
    } else {
        // Idle earnings begin with the second hotel.
        GlobalEventSystem::Subscribe<EventStageUnlocked>(*this, [this] {
            _record->ClearSavedIdleEarnings();
            GlobalEventSystem::Unsubscribe<EventStageUnlocked>(*this);
        });
    }
}

// An amount below the threshold opens no popup and is not touched here. Otherwise the routine
// lasts until the popup is closed, which holds back the caller's next step.
Routine Stage::IdleRewardsCheckRoutine() {
    if (_record->SavedIdleEarnings() < Consts::IdleEarningDisplayPopupAmountFrom) co_return;

    co_await WaitWhile(PopupManager::IsAnyOpenPopup);
    PopupManager::Open<IdleRewardsPopup>().Init(_stageId);
    co_await WaitWhile(PopupManager::IsOpen<IdleRewardsPopup>);
}

} // namespace velmora
