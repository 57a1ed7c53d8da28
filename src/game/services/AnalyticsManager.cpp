/*
 * Sends events to the analytics service, each preceded by a fresh set of user properties. Init
 * opens the gate and names the user to the crash reporter; LogEvent then reads the player's
 * records and forwards the event.
 */
#include "game/services/AnalyticsManager.h"

#include "game/save/UserData.h"
#include "platform/CrashReporter.h"
#include "platform/Platform.h"

namespace velmora::AnalyticsManager {
namespace {

struct AnalyticsState {
    bool isInitialized = false;
};

// Both services receive the same text, so a crash report can be matched with the analytics
// properties of that moment.
void SetProp(const std::string& name, const auto& value) {
    const std::string text = Format("{0}", value);
    Platform::Current().analytics->SetUserProperty(name, text);
    Platform::Current().crashReporter->SetCustomKey(name, text);
}

void SetInternalUserProperties() {
    const auto& time = UserData::GetFromMain<UserTimeData>();
    const auto& profile = UserData::GetFromMain<UserProfileData>();
    UserStageData& stage = UserData::Main().CurrentStage();

    SetProp("created", time.CreateTime().ToString("yyyy-MM-dd HH:mm"));
    SetProp("cohort_day", time.CohortDay());
    SetProp("play_time", time.PlaytimeSec());
    // Written out as words, so the text does not depend on how a bool is formatted.
    SetProp("is_remove_ads", profile.IsRemoveInterstitialAds() ? "True" : "False");
    SetProp("ads_count", profile.TotalRewardAdsWatched());
    SetProp("purchased_count", profile.PurchasedCount());
    SetProp("client_id", profile.Pid());
    SetProp("highest_stage_id", UserData::Main().HighestStageId());
    SetProp("stage_level", stage.GetFromStage<UserStageLevelData>().Level());
    // The cast drops any fraction: 90.7 is sent as 90.
    SetProp("stage_playtime", static_cast<std::int64_t>(stage.PlaytimeSec()));
    SetProp("stage_unlock_count", stage.TotalUnlockCount());
    SetProp("game_mode", "real");
}

} // namespace

void Init() {
    PerRun<AnalyticsState>().isInitialized = true;
    Platform::Current().crashReporter->SetUserId(UserData::GetFromMain<UserProfileData>().Pid());
}

void LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // Checked first, so a call before Init neither reads the player's records nor sets a property.
    if (!PerRun<AnalyticsState>().isInitialized) return;
    SetInternalUserProperties();
    Platform::Current().analytics->LogEvent(name, parameters);
}

} // namespace velmora::AnalyticsManager
