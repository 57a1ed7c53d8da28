/*
 * Signs in to the saved games service, then compares the cloud's copy of the save with the
 * device's, at once and again at intervals. A check opens the slot, reads it and passes what it
 * finds to CompareRoutine, which uploads the device's save, asks the player or stops at a version
 * notice. Checks and uploads run inside Process, whose shared _operationCount holds the interval
 * clock still while work is under way. An upload is refused without a login.
 */
#include "game/services/CloudManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/foundation/CommonExtends.h"
#include "game/save/UserData.h"
#include "game/screens/settings/CheckDataPopup.h"
#include "game/services/AwaitedAnswer.h"
#include "game/services/ServiceNotices.h"
#include "game/widgets/PopupManager.h"
#include "platform/CrashReporter.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

constexpr char CloudSaveFileName[] = "CloudSaveData";

SavedGamesService& SavedGames() {
    return *Platform::Current().savedGames;
}

// Gives back an answer to be awaited, whether or not the service is there. Copies of an
// AwaitedAnswer share one slot, so the copy handed to the service fills the one that the caller
// waits for.
AwaitedAnswer<SavedGameMetadata, ServiceError> OpenSavedGame() {
    const AwaitedAnswer<SavedGameMetadata, ServiceError> opened;
    if (SavedGames().IsAvailable()) {
        SavedGames().Open(CloudSaveFileName, opened);
    } else {
        CrashReporter& reporter = *Platform::Current().crashReporter;
        reporter.SetCustomKey("UserData", UserData::ExportUserDataToByteArray(UserData::Main()).value_or(""));
        reporter.AddLogLine("SavedGameClient is null");
        // Answering before the caller waits is fine: the value stays in the slot, and the wait
        // finds it there. Callers thus handle an absent service like any other open error.
        opened({}, "InternalError");
    }
    return opened;
}

/// The copy is the text that was just put on the disk, not the tree, which may have played on since: a game that ends
/// before its next write must not find the cloud ahead of its save.
Routine SaveLocalDataToCloudRoutine() {
    UserData::SaveData();
    const auto bytes = UserData::ReadWrittenSave();
    if (!bytes) co_return Log::Error("The save could not be exported for the cloud.");
    // The disk holds an older text then, which may be behind the cloud's.
    if (!UserData::LastWriteError().empty()) co_return Log::Warning("The cloud copy waits for the save to be written.");
    // Read from the same bytes that are uploaded, not from the live data, so that the slot's
    // played time matches its content.
    const double playtime = UserData::GetUserDataSummary(*bytes).PlaytimeSec;
    Log::Info("playtime: {}s, dataLength: {}", playtime, bytes->size());

    auto [slot, openError] = co_await OpenSavedGame();
    if (openError) co_return Log::Error("Error on OpenSavedGame : {}", *openError);

    slot.playedSeconds = playtime;
    slot.description = "Saved game at " + WallClock::LocalNow().ToString();
    const AwaitedAnswer<ServiceError> committed;
    SavedGames().Commit(slot, *bytes, committed);
    if (const ServiceError error = co_await committed) co_return Log::Error("Error on SaveGame : {}", *error);
    Log::Info("SaveGame success");
}

} // namespace

void CloudManager::OnWake() {
    SingletonTemplate::OnWake();
    // An object that is not the instance stops here and is not kept across scenes.
    if (!IsInstance()) return;

    Object().KeepAcrossScenes();
}

void CloudManager::OnStart() {
    // Both the first check and the repeating one start only after a successful login.
    LogIn([self = Ref(*this)](bool isLoggedIn) {
        if (!isLoggedIn) return;
        self->CheckConflict(true);
        self->StartRoutine(self->CheckConflictIntervalRoutine());
    });
}

void CloudManager::LogIn(std::function<void(bool)> onComplete) {
    SavedGames().SignIn([self = Ref(*this), onComplete](const SignedInUser& user, const ServiceError& error) {
        self->_isLoggedIn = !error;
        if (error) {
            // The refusal goes into the save, so it is still known after a restart.
            UserData::GetFromMain<UserProfileData>().SetCloudLoginDenied(true);
            UserData::SaveData();
            Log::Warning("Authentication Failed, Reason: {}", *error);
        } else {
            Log::Info("Authentication Successful: {} / {}", user.id, user.name);
        }
        if (onComplete) onComplete(!error);
    });
}

void CloudManager::CheckConflict(bool saveIfNoConflict) {
    StartRoutine(Process(CheckConflictRoutine(saveIfNoConflict)));
}

void CloudManager::SaveLocalDataToCloud() {
    if (!_isLoggedIn) return Log::Info("로그인 되지 않았습니다.");
    StartRoutine(Process(SaveLocalDataToCloudRoutine()));
}

Routine CloudManager::CheckConflictIntervalRoutine() {
    // The check sits in the loop's step, so a full interval passes before the first one here;
    // OnStart has already made one of its own.
    for (;; CheckConflict(true))
        for (double waited = 0; waited < Consts::CloudDataConflictCheckSec;) {
            co_await NextFrame();
            // Only frames that are logged in and idle count. With an interval of 60 s, 40 idle
            // seconds, a popup left open for minutes and 20 more idle seconds lead to the next
            // check.
            if (_isLoggedIn && !IsProcessing()) waited += Time::Delta();
        }
}

Routine CloudManager::Process(Routine operation) {
    ++_operationCount;
    // The exception is caught here so that the count comes down again after a failed operation.
    // Otherwise IsProcessing would stay true and the interval check would never run again.
    try {
        co_await operation;
    } catch (const std::exception& error) {
        Log::Error("The cloud copy is left as it is: {}", error.what());
    }
    --_operationCount;
}

Routine CloudManager::CheckConflictRoutine(bool saveIfNoConflict) {
    const auto [slot, openError] = co_await OpenSavedGame();
    if (openError) co_return Log::Error("Error on OpenSavedGame : {}", *openError);

    const AwaitedAnswer<std::string, ServiceError> read;
    SavedGames().Read(slot, read);
    const auto [bytes, readError] = co_await read;
    if (readError) co_return Log::Error("Error on LoadGameData : {}", *readError);
    // An empty slot is no error: there is simply nothing to compare yet, and the device's save may
    // become the first copy.
    if (!bytes.empty()) co_return co_await CompareRoutine(bytes, saveIfNoConflict);

    Log::Info("저장된 데이터 없음");
    if (saveIfNoConflict) SaveLocalDataToCloud();
}

// Takes the bytes by value, because the routine may wait for the player long after the caller's
// data would have gone.
Routine CloudManager::CompareRoutine(std::string cloudBytes, bool saveIfNoConflict) {
    const UserDataSummary device = UserData::GetUserDataSummary();
    const UserDataSummary cloud = UserData::GetUserDataSummary(cloudBytes);
    Log::Info("Device: {}, {} s. Cloud: {}, {} s.", device.Version, device.PlaytimeSec, cloud.Version,
              cloud.PlaytimeSec);

    // The version is compared before the playtime, so a copy written by a newer version is neither
    // overwritten nor offered to a game that may not understand it.
    if (CommonExtends::VersionStringToCode(cloud.Version) > CommonExtends::VersionStringToCode(device.Version)) {
        ServiceNotices::ShowFatal("VersionIsLow", "VersionAlert");
        // This wait never ends, so the operation keeps counting as processing and the interval
        // check stays still.
        co_await WaitUntil([] { return false; });
    } else if (device.PlaytimeSec > cloud.PlaytimeSec) {
        // Device 500 s against cloud 300 s uploads without asking. With 300 s against 500 s, or
        // equal times, the player is asked instead.
        if (saveIfNoConflict) SaveLocalDataToCloud();
    } else if (!PopupManager::IsOpen<CheckDataPopup>()) {
        // Throws for a copy that could be summed up but not restored.
        UserData::GetUserDataFromBytes(cloudBytes);
        PopupManager::Open<CheckDataPopup>().Init(cloudBytes, device, cloud);
        // The popup may also go with its scene, without ever closing.
        co_await WaitWhile([] { return PopupManager::IsOpen<CheckDataPopup>(); });
    }
}

} // namespace velmora
