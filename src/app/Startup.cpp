#include "app/Startup.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"
#include "platform/HeadlessDevice.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/services/ConsentForm.h"

namespace velmora {
namespace {

/// A folder that takes no files, as on a read-only disk, is no reason not to play: the save's notice tells the player,
/// and the log still reaches the terminal.
void KeepLogIn(const std::filesystem::path& file) try { Log::OpenFile(file); } catch (const std::exception& error) {
    Log::Warning("The log is not kept in a file: {}", error.what());
}

} // namespace

void StartDesktopGame(const std::filesystem::path& dataDirectory) {
    const auto folder = dataDirectory.empty() ? DesktopDevice::DefaultDataDirectory() : absolute(dataDirectory);
    auto& device = Platform::Current().UseDevice<DesktopDevice>(folder);
    // Takes the folder's lock, so it comes before anything is written there.
    UserData::UseDataDirectory(folder);
    KeepLogIn(folder / "velmora.log");

    UseDesktopServices({Translation::GetText, std::bind_front(&DesktopDevice::ShowNotification, &device)});
    AudioOutput::Current().OpenDefaultDevice();
    World::Current().LoadScene(GameManager::BootScene);
}

HeadlessDevice& StartHeadlessGame(const HeadlessOptions& options) {
    auto& device = Platform::Current().UseDevice<HeadlessDevice>();
    device.dataDirectory = options.dataDirectory;
    WallClock::Set(options.utcNow);
    UserData::UseDataDirectory(options.dataDirectory);
    UserData::SetMinWriteInterval(options.minSaveIntervalSec);

    UseDesktopServices({Translation::GetText});
    if (options.skipsFirstQuestions) {
        UserData::GetFromMain<UserProfileData>().SetAgreedToTerms(true);
        dynamic_cast<ConsentForm&>(*Platform::Current().consent).KeepAnswer(false);
    }
    World::Current().LoadScene(GameManager::BootScene);
    return device;
}

} // namespace velmora
