#include "game/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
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
#include "game/widgets/BackKeyManager.h"
#include "game/widgets/LoadingPanel.h"

#include <boost/algorithm/string/case_conv.hpp>

namespace velmora {
namespace {

/// Nothing can go on after such an error, and the player is not left looking at a loading screen.
Routine WithQuitNoticeOnError(Routine routine) {
    try {
        co_await routine;
    } catch (...) {
        Log::Exception(std::current_exception(), "while loading");
        // A switch that fails under the closed iris shows whatever is there again, and the notice with it.
        RenderScene::Current().SetSceneHidden(false);
        ServiceNotices::ShowLoadingFailure();
    }
}

/// Only a device that draws no frames, as under a minimised window, keeps them from coming up for so long.
constexpr double LongestWaitForPictures = 3;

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
        if (!_isSaveLoaded) return;
        UserData::SaveData();
        UserData::WaitForWrites();
    });
    StartRoutine(WithQuitNoticeOnError(BootRoutine()));
}

Routine GameManager::BootRoutine() {
    const Ref panel(CreateLoadingPanel());
    co_await BootSteps::LoadSave(&_saveFallback);
    _isSaveLoaded = true;
    co_await FromSave(PreloadPicturesOfCurrentStage);
    panel->SetProgress(0.1F);

    AudioManager::Instance();
    BackKeyManager::Instance();
    co_await BootSteps::AgreeToTerms();
    co_await ConsentManager::Instance()->Init();
    co_await BootSteps::StartAppServices();
    AnalyticsManager::Init();
    panel->SetProgress(0.15F);

    co_await BootSteps::FetchRemoteConfig();
    panel->SetProgress(0.2F);
    co_await BootSteps::StopAtForcedUpdate();
    panel->SetProgress(0.3F);
    co_await BootSteps::SynchronizeServerTime();
    panel->SetProgress(0.35F);

    co_await FromSave(UpdateIdleEarnings);
    bool isOnline = false;
    co_await BootSteps::InitializeOnlineServices(&isOnline);
    co_await LoadPicturesBehindTheBar(panel, 0.35F, 0.64F);

    // No frame passes from here to the stage, so that the popups of these services open in its scene.
    AdManager::Instance()->Init();
    CloudManager::Instance();
    Log::Info("Init Complete!");
    co_await FromSave([panel] { EnterStage(std::string(UserData::Main().CurrentStageId()), *panel); });
    if (!isOnline) ServiceNotices::ShowFatal("InitializingFailedClose", "QuitGame");
    PushManager::Instance();

    co_await NextFrame();
    StartRoutine(EverySecondRoutine());
    _isInitializing = false;
}

Routine GameManager::FromSave(std::function<void()> step) {
    for (bool isFallenBack = false;; isFallenBack = true) {
        std::exception_ptr error;
        try {
            if (isFallenBack) CatchUpWithSave();
            step();
        } catch (...) {
            error = std::current_exception();
        }
        if (!error) co_return;
        if (_saveFallback == BootSteps::SaveFallback::NewPlayer) std::rethrow_exception(error);

        Log::Exception(error, "while entering the hotel from the save");
        co_await BootSteps::FallBackFromSave(&_saveFallback);
    }
}

void GameManager::CatchUpWithSave() {
    PreloadPicturesOfCurrentStage();
    // Before the server's time is known, the boot does this later itself.
    if (ServerTime::IsSynced()) UpdateIdleEarnings();
}

void GameManager::PreloadPicturesOfCurrentStage() {
    ResourceService::PreloadPicturesOf(UserData::Main().CurrentStageId());
}

void GameManager::UpdateIdleEarnings() {
    UserData::MendTimeStamps();
    for (UserStageData* stage : UserData::Main().KnownStages()) stage->UpdateIdleEarnings();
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
    const Ref panel(CreateLoadingPanel());
    panel->PlayOpeningAnimation();
    co_await WaitWhile([&] { return panel->IsAnimationShowing(); });

    // Under the closed iris the old hotel is drawn no more, so its pages make room for those of the next.
    RenderScene::Current().SetSceneHidden(true);
    ResourceService::PreloadPicturesOf(stageId);
    if (!_isInitializing) ResourceService::Release(boost::to_lower_copy(UserData::Main().CurrentStageId()));
    co_await LoadPicturesBehindTheBar(panel, 0, 0.99F);
    EnterStage(stageId, *panel);
}

Routine GameManager::LoadPicturesBehindTheBar(Ref<LoadingPanel> panel, float from, float span) {
    const double end = Time::UnscaledNow() + LongestWaitForPictures;
    float seconds = 0;
    while (Texture::PreloadProgress() < 1 && Time::UnscaledNow() < end) {
        seconds += Time::UnscaledDelta();
        panel->SetProgress(from + span * std::min(seconds, 1.0F));
        co_await NextFrame();
    }
}

LoadingPanel& GameManager::CreateLoadingPanel() const {
    return *ResourceService::Instantiate<LoadingPanel>(loadingPanelTemplate, *this);
}

void GameManager::EnterStage(const std::string& stageId, LoadingPanel& panel) {
    UserData::Main().EnterStage(stageId);
    World::Current().LoadScene("Scenes/" + stageId);
    RenderScene::Current().SetSceneHidden(false);
    panel.PlayClosingAnimation().Close();
}

} // namespace velmora
