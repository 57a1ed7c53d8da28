/*
 * Runs the boot's steps as routines that the caller awaits, from reading the save to connecting
 * the store. Questions to the player go through WaitForOk, which resumes once the popup is gone,
 * and a step that cannot go on parks itself in Halt. SaveFallback is carried by pointer between
 * calls, so that a second fall-back knows the backup has been used.
 */
#include "game/flow/BootSteps.h"

#include "engine/core/Log.h"
#include "game/foundation/ServerTime.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"
#include "game/services/AppServicesManager.h"
#include "game/services/AwaitedAnswer.h"
#include "game/services/HTTP.h"
#include "game/services/IAPManager.h"
#include "game/services/InAppUpdateManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/ServiceNotices.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"
#include "platform/Platform.h"

namespace velmora::BootSteps {
namespace {

enum class Cancel { Hidden, Quits };

// The condition never turns true, so a routine that awaits this goes no further and its caller
// never reaches the next step.
Wait Halt() {
    return WaitUntil([] { return false; });
}

/// Waits for OK, and then for the popup to be gone.
Routine WaitForOk(Ref<MessagePopup> popup, Cancel cancel) {
    const AwaitedAnswer<> accepted;
    popup->SetButtons(
        cancel == Cancel::Quits, [] { CurrentDevice().Quit(); }, accepted);
    co_await accepted;
    // A popup cannot be closed while it is still opening.
    while (popup->Object().IsActive()) {
        popup->Close();
        co_await NextFrame();
    }
}

MessagePopup& OpenMessage(const std::string& title, const std::string& message) {
    return PopupManager::Open<MessagePopup>().ShowTitle(true).SetTitle(title).SetMessage(message);
}

void UseSavedLanguage() {
    Translation::SetLocale(UserData::GetFromMain<UserSettingData>().Language());
}

// Turns a failed load into false, since a catch handler cannot co_await and LoadSave has to await
// the fall-back outside it.
bool TryLoadSave() try {
    UserData::LoadData();
    return true;
} catch (const std::exception& error) {
    Log::Error("The save cannot be read: {}", error.what());
    return false;
}

} // namespace

Routine LoadSave(SaveFallback* fallback) {
    if (!TryLoadSave()) co_await FallBackFromSave(fallback);
    // A new player's tree has nothing to fall back on.
    if (!UserData::IsReadFromText()) *fallback = SaveFallback::NewPlayer;
    UseSavedLanguage();
}

Routine FallBackFromSave(SaveFallback* fallback) {
    // The backup is tried only from None: a call that arrives with Backup or NewPlayer skips
    // TryLoadBackup and goes straight to the offer to start anew.
    const bool isRestored = *fallback == SaveFallback::None && UserData::TryLoadBackup();
    *fallback = isRestored ? SaveFallback::Backup : SaveFallback::NewPlayer;
    UseSavedLanguage();

    if (isRestored) {
        co_await WaitForOk(OpenMessage("PopupTitleNotice", "SaveRestoredFromBackup"), Cancel::Hidden);
    } else {
        co_await WaitForOk(OpenMessage("PopupTitleNotice", "SaveUnreadable").SetButtonTexts("StartAnew", "Quit"),
                           Cancel::Quits);
        // Reached only after OK, so a player who quits at the question has not started anew. The
        // language is then read again, from the new data.
        UserData::StartAnew();
        UseSavedLanguage();
    }
}

Routine AgreeToTerms() {
    auto& profile = UserData::GetFromMain<UserProfileData>();
    if (profile.IsAgreedToTerms()) co_return;

    const Settings& links = Platform::Current().settings;
    const std::string message = Translation::GetFormat("AgreementText", Translation::GetText("Title"),
                                                       links.termsOfUseUrl, links.privacyPolicyUrl);
    co_await WaitForOk(PopupManager::Open<AgreementPopup>()
                           .ShowTitle(true)
                           .SetMessage(message)
                           .SetButtonTexts("Agree", "Cancel")
                           .SetEnableHyperLink(true),
                       Cancel::Hidden);
    // Recorded only after OK, so a player who leaves at the popup is asked again.
    profile.SetAgreedToTerms(true);
}

Routine StartAppServices() {
    const AwaitedAnswer<bool> started;
    co_await AppServicesManager::Init(started);
    if (co_await started) co_return;
    ServiceNotices::ShowLoadingFailure();
    co_await Halt();
}

Routine FetchRemoteConfig() {
    co_await RemoteConfigManager::Instance().Init();
    if (RemoteConfigManager::Instance().Data()) co_return;
    ServiceNotices::ShowLoadingFailure();
    co_await Halt();
}

Routine StopAtForcedUpdate() {
    // Dereferences Data() unchecked, so it has to run after FetchRemoteConfig, which lets the boot
    // pass only when there is data.
    if (!RemoteConfigManager::Instance().Data()->MustForceUpdate()) co_return;

    co_await WaitForOk(OpenMessage("VersionAlert", "VersionIsLow"), Cancel::Quits);
    co_await InAppUpdateManager::CheckForUpdate();
    CurrentDevice().OpenLink(Platform::Current().settings.appMarketUrl);
    CurrentDevice().Quit();
    co_await Halt();
}

Routine SynchronizeServerTime() {
    const AwaitedAnswer<> received;
    HTTP::Request(RequestServerDate(), [received](HttpResult, const auto& response) {
        // Without a response the answer is never given, so the step stays waiting behind the fatal
        // notice. With one, the clock is set before the wait ends.
        if (!response) return ServiceNotices::ShowFatal("NetworkError");
        ServerTime::Sync(response->DateTime());
        received();
    });
    co_await received;
}

Routine InitializeOnlineServices(bool* isOnline) {
    const std::string environment = "production";
    const AwaitedAnswer<ServiceError> connected;
    Platform::Current().store->Connect(environment, connected);
    const ServiceError error = co_await connected;
    *isOnline = !error;
    // A failure is logged and passed on through the flag, and IAPManager is touched only after a
    // connection.
    if (error)
        Log::Error("The online services did not start (environment \"{}\"): {}", environment, *error);
    else
        IAPManager::Instance();
}

} // namespace velmora::BootSteps
