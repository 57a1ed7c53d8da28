/*
 * Loads ads ahead of need and shows them along two paths. The interstitial path runs from
 * OnUpdate: once the player has been idle past the limit the loaded ad is shown, and closing it or
 * failing to open it loads the next. The rewarded path starts in ShowRewardedAd, which tries a
 * ticket, then a loaded ad, then a fallback placement, and otherwise a routine that loads, waits
 * and calls back into it. Platform callbacks fill the same placements that the show methods read
 * and empty.
 */
#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Input.h"
#include "game/flow/Loading.h"
#include "game/save/UserData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ServiceNotices.h"
#include "game/tables/AdsTable.h"
#include "game/widgets/PopupManager.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

/// A new player sees no interstitial before this tutorial is complete.
constexpr char InterstitialsStartAfter[] = "TutoSequenceUnlockSecondRoom";

const std::string& GetRewardAdUnitIdByName(std::string_view adName) {
    return AdsTable::Instance().GetDataById(adName).CrossPlatformAdUnitId.CurrentPlatformId();
}

// The balance is checked before consuming, so having no ticket leaves it untouched and the caller
// goes on to a real ad.
bool TrySpendAdTicket() {
    const CurrencyProvider tickets = UserData::GetCurrencyProvider(CurrencyType::AdTicket);
    if (tickets.GetAmount() < 1) return false;
    tickets.Consume(1);
    return true;
}

bool IsPlayerSteering() {
    return Input::IsPointerHeld() || Input::Axes() != Vec2(0);
}

} // namespace

void AdManager::Init() {
    Platform::Current().ads->Initialize([](const std::string& status) { Log::Info("Ads: {}", status); });
    Object().KeepAcrossScenes();
    LoadInterstitialAd();
    // Rows not marked for preloading get their first load when someone asks for them, at the price
    // of a wait.
    for (const AdsRow& row : AdsTable::Instance())
        if (row.Preload) LoadRewardedAd(row.Id);
}

void AdManager::OnUpdate() {
    // These checks return before the idle time is touched, so it keeps its value meanwhile: 30
    // before a popup opens is still 30 when it closes.
    if (!_enableAutoInterstitial || PopupManager::IsAnyOpenPopup()) return;
    if (UserData::GetFromMain<UserProfileData>().IsRemoveInterstitialAds()) return;
    if (!UserData::GetFromMain<UserTutorialData>().IsCompleted(InterstitialsStartAfter)) return;

    _playerIdleTimeSec = _isShowingInterstitial || IsPlayerSteering() ? 0 : _playerIdleTimeSec + Time::FixedDelta;
    // The limit itself is not enough: at exactly 45 nothing happens yet.
    if (_playerIdleTimeSec <= AutoInterstitialIdleCheckTimeSec) return;
    // Reset before showing, so that when no ad is ready the next attempt waits for a whole idle
    // period instead of coming on the next update.
    _playerIdleTimeSec = 0;
    ShowInterstitialAd();
}

void AdManager::LoadInterstitialAd() {
    // The old ad is dropped at once, so until the callback stores a new one ShowInterstitialAd
    // only logs that it is not ready.
    _interstitialAd.reset();
    Log::Info("Loading the interstitial ad.");
    const Platform& platform = Platform::Current();
    platform.ads->Load(AdFormat::Interstitial, platform.settings.interstitialAdUnitId,
                       [self = Ref(*this)](std::shared_ptr<LoadedAd> ad, const ServiceError& error) {
                           if (!ad || error)
                               return Log::Error("interstitial ad failed to load an ad with error : {}",
                                                 error.value_or(""));
                           Log::Info("Interstitial ad loaded with response : {}", ad->ResponseInfo());
                           self->_interstitialAd = std::move(ad);
                       });
}

void AdManager::ShowInterstitialAd() {
    if (!_interstitialAd || !_interstitialAd->CanShow()) return Log::Error("Interstitial ad is not ready yet.");
    Log::Info("Showing interstitial ad.");
    _interstitialAd->Show(InterstitialEvents());
}

AdEvents AdManager::InterstitialEvents() {
    const Ref self(*this);
    AdEvents events;
    events.onPaid = [](std::int64_t value, const std::string& currency) {
        Log::Info("Interstitial ad paid {} {}.", value, currency);
    };
    events.onImpression = [] { Log::Info("Interstitial ad recorded an impression."); };
    events.onClicked = [] { Log::Info("Interstitial ad was clicked."); };
    events.onOpened = [self] {
        // From here until the ad closes, OnUpdate holds the idle time at zero.
        self->_isShowingInterstitial = true;
        Log::Info("Interstitial ad full screen content opened.");
    };
    events.onClosed = [self] {
        self->_isShowingInterstitial = false;
        self->_playerIdleTimeSec = 0;
        Log::Info("Interstitial Ad full screen content closed.");
        self->LoadInterstitialAd();
    };
    events.onFailed = [self](const std::string& error) {
        Log::Error("Interstitial ad failed to open full screen content with error : {}", error);
        self->LoadInterstitialAd();
    };
    return events;
}

// Looks the name up with find, which adds no entry for an unknown one. The ad is asked as well,
// since a loaded ad may no longer be showable.
bool AdManager::IsReadyRewardedAd(std::string_view adName) const {
    const auto found = _placements.find(adName);
    return found != _placements.end() && found->second.ad && found->second.ad->CanShow();
}

void AdManager::LoadRewardedAd(const std::string& adName) {
    const std::string& unitId = GetRewardAdUnitIdByName(adName);
    // An ad that can still be shown stays available during the reload, until the new one replaces
    // it.
    if (!IsReadyRewardedAd(adName)) _placements[adName].ad.reset();

    Log::Info("Loading the rewarded ad.");
    _placements[adName].status = AdStatus::Loading;
    Platform::Current().ads->Load(
        AdFormat::Rewarded, unitId,
        [self = Ref(*this), adName, unitId](std::shared_ptr<LoadedAd> ad, const ServiceError& error) {
            if (!ad || error)
                return Log::Error("Rewarded ad {} failed to load an ad with error : {}", unitId, error.value_or(""));
            Log::Info("Rewarded ad {} loaded with response : {}", unitId, ad->ResponseInfo());
            // Status and ad are replaced together, so a waiting routine that sees Loaded also
            // finds the ad.
            self->_placements[adName] = {AdStatus::Loaded, std::move(ad)};
        });
}

void AdManager::ShowRewardedAd(std::string adName, const std::string& adFrom,
                               std::function<void(bool)> earnedRewardCallback) {
    // A ticket settles the request before any ad is looked at, so this way nothing is shown and no
    // ad event is logged.
    if (TrySpendAdTicket()) return earnedRewardCallback(true);

    const std::string& unitId = GetRewardAdUnitIdByName(adName);
    if (const auto found = _placements.find(adName); found == _placements.end() || !found->second.ad)
        Log::Info("Not found Rewarded Ad key :{}", unitId);
    Log::Info("ShowRewardedAd {}.", unitId);
    if (!IsReadyRewardedAd(adName)) {
        // Only the common bonus has a fallback. If that is not ready either, the routine loads the
        // placement first asked for, not the fallback.
        if (adName != Consts::CommonBonusAdName || !IsReadyRewardedAd(Consts::CommonBonusFallbackAdName))
            return Loading::Play(LoadAndShowAdImmediatelyRoutine(adName, adFrom, std::move(earnedRewardCallback)));
        // Changing the name here makes the later steps take the fallback's ad and reload the
        // fallback once it ends.
        adName = Consts::CommonBonusFallbackAdName;
    }

    // The placement is emptied before the ad is shown, so the same ad cannot be taken twice, and
    // its status returns to NotLoaded until the next load starts.
    std::exchange(_placements[adName], {}).ad->Show(RewardedEvents(adName, std::move(earnedRewardCallback)));
    AnalyticsManager::LogEvent(Analytics::Ad{adFrom});
}

AdEvents AdManager::RewardedEvents(const std::string& adName, std::function<void(bool)> earnedRewardCallback) {
    // Copies of this lambda share one stored callback, which is emptied before it is called. After
    // a reward, closing the ad finds it empty and reports nothing; closing without a reward
    // reports false.
    const auto reportOnce = [waiting = std::make_shared<std::function<void(bool)>>(earnedRewardCallback)](bool earned) {
        if (const auto callback = std::exchange(*waiting, {})) callback(earned);
    };
    const auto end = [self = Ref(*this), adName, reportOnce] {
        // The reload starts before the report, so a callback that asks for the same ad again finds
        // a load already requested.
        self->LoadRewardedAd(adName);
        reportOnce(false);
    };

    AdEvents events;
    events.onImpression = [] { Log::Info("Rewarded ad recorded an impression."); };
    events.onEarnedReward = [reportOnce] { reportOnce(true); };
    events.onClosed = [end] {
        Log::Info("Rewarded Ad full screen content closed.");
        end();
    };
    events.onFailed = [end](const std::string& error) {
        Log::Error("Rewarded ad failed to open full screen content with error: {}", error);
        end();
    };
    return events;
}

// Takes its arguments by value because the coroutine runs on over later frames, after the caller's
// own strings may be gone.
Routine AdManager::LoadAndShowAdImmediatelyRoutine(std::string adName, std::string adFrom,
                                                   std::function<void(bool)> earnedRewardCallback) {
    // A load already under way is only waited for, not requested a second time.
    if (_placements[adName].status == AdStatus::NotLoaded) LoadRewardedAd(adName);
    // The wait ends when the ad is loaded or the limit is reached: with frames of 0.5, ten of them
    // make up the 5.
    for (float waited = 0; _placements[adName].status != AdStatus::Loaded && waited < LoadingAdWaitingLimitSecond;
         waited += Time::Delta())
        co_await NextFrame();

    // Goes back through ShowRewardedAd, ticket check included, which takes the ad and logs the
    // event.
    if (IsReadyRewardedAd(adName)) co_return ShowRewardedAd(adName, adFrom, earnedRewardCallback);

    ServiceNotices::Show("FailedToLoadAd");
    // Requests the ad again for a later attempt, while this one ends with false.
    LoadRewardedAd(adName);
    Log::Info("Rewarded ad is not ready yet.");
    earnedRewardCallback(false);
}

} // namespace velmora
