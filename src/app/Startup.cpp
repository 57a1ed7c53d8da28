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

void StartDesktopGame(const std::filesystem::path& dataDirectory) {
    const auto folder = dataDirectory.empty() ? DesktopDevice::DefaultDataDirectory() : absolute(dataDirectory);
    auto& device = Platform::Current().UseDevice<DesktopDevice>(folder);
    // Takes the folder's lock, so it comes before anything is written there.
    UserData::UseDataDirectory(folder);
    Log::OpenFile(folder / "velmora.log");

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
