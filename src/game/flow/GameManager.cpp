#include "game/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/effects/AudioManager.h"
#include "game/flow/BootSteps.h"
#include "game/foundation/GlobalEventSystem.h"
#include "game/foundation/GlobalEvents.h"
#include "game/foundation/ResourceService.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CloudManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/PushManager.h"
#include "game/services/ServiceNotices.h"

#include <boost/algorithm/string/case_conv.hpp>

namespace velmora {
namespace {

/// Nothing can go on after such an error, and the player is not left looking at a loading screen.
Routine WithQuitNoticeOnError(Routine routine) {
    try {
        co_await routine;
    } catch (...) {
        Log::Exception(std::current_exception(), "while loading");
        ServiceNotices::ShowLoadingFailure();
    }
}

/// A listener's failure must not end the tick that keeps the save up to date.
void Raise(const Signal<>& signal) try { signal.Emit(); } catch (...) {
    Log::Exception(std::current_exception(), "in the tick of a second");
}

} // namespace

VELMORA_COMPONENT(GameManager);

bool GameManager::IsQuitting() {
    return !World::Exists() || World::Current().IsEnding();
}

void GameManager::OnStart() {
    Object().KeepAcrossScenes();
    World::Current().OnQuit.Connect(*this, [this] {
        if (_isSaveLoaded) UserData::SaveData();
    });
    StartRoutine(WithQuitNoticeOnError(BootRoutine()));
}

Routine GameManager::BootRoutine() {
    co_await BootSteps::LoadSave();
    _isSaveLoaded = true;

    AudioManager::Instance();
    co_await ConsentManager::Instance()->Init();
    co_await BootSteps::StartAppServices();
    AnalyticsManager::Init();

    co_await BootSteps::FetchRemoteConfig();
    co_await BootSteps::StopAtForcedUpdate();
    co_await BootSteps::SynchronizeServerTime();

    for (const auto& [id, stage] : UserData::Main().StageDataById()) stage->UpdateIdleEarnings();
    bool isOnline = false;
    co_await BootSteps::InitializeOnlineServices(&isOnline);

    // No frame passes from here to the stage, so that the popups of these services open in its scene.
    AdManager::Instance()->Init();
    CloudManager::Instance();
    Log::Info("Init Complete!");
    EnterStage(std::string(UserData::Main().CurrentStageId()));
    if (!isOnline) ServiceNotices::ShowFatal("InitializingFailedClose", "QuitGame");
    PushManager::Instance();

    co_await NextFrame();
    StartRoutine(EverySecondRoutine());
    _isInitializing = false;
}

void GameManager::OnUpdate() {
    if (_isInitializing) return;
    auto& time = UserData::GetFromMain<UserTimeData>();
    time.UpdateAllSessionTimes(Time::Delta());
    time.UpdateAllRealTimes();
}

void GameManager::OnLateUpdate() {
    if (_isSaveLoaded) UserData::SaveIfDirty();
}

Routine GameManager::EverySecondRoutine() {
    while (true) {
        co_await WaitForSeconds(1);
        Raise(OnEverySeconds);
        CheckDayChange();
        WarnOfFailingSaves();
    }
}

void GameManager::CheckDayChange() const {
    // One reading for both, or a midnight that falls between two would be missed.
    const DateTime now = ServerTime::Now();
    auto& time = UserData::GetFromMain<UserTimeData>();
    if (!ServerTime::IsSameDate(time.LastConnectedTime(), now)) {
        UserData::GetFromMain<UserProfileData>().ResetAllDailyRewardsReceived();
        Raise(OnDayChanged);
    }
    time.UpdateLastConnectedTime(now);
}

void GameManager::WarnOfFailingSaves() {
    const bool isFailing = !UserData::LastWriteError().empty();
    if (!std::exchange(_areSavesFailing, isFailing) && isFailing)
        ServiceNotices::Show("SaveFailed", "PopupTitleNotice");
}

void GameManager::LoadStage(std::string stageId) {
    StartRoutine(WithQuitNoticeOnError(LoadStageRoutine(std::move(stageId))));
}

Routine GameManager::LoadStageRoutine(std::string stageId) {
    GlobalEventSystem::SendMessage(EventSceneChange{UserData::Main().CurrentStageId(), stageId});
    co_await NextFrame();

    if (!_isInitializing) ResourceService::Release(boost::to_lower_copy(UserData::Main().CurrentStageId()));
    EnterStage(stageId);
}

void GameManager::EnterStage(const std::string& stageId) {
    UserData::Main().EnterStage(stageId);
    World::Current().LoadScene("Scenes/" + stageId);
}

} // namespace velmora
