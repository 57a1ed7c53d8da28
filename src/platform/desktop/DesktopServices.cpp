/*
 * Builds the platform's services for a desktop run, most of them on files in the device's data
 * folder. The settings are read first, because the cloud folder and the source of the remote
 * configuration come from them. Leftovers are then removed from the folders, and only after that
 * are the services made that use them. Each service is stored in the current platform and replaces
 * what its place held, so the platform's device must be set before the call.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/scene/AssetStore.h"
#include "engine/scene/System.h"
#include "platform/Platform.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/CachedRemoteConfig.h"
#include "platform/desktop/services/ConsentForm.h"
#include "platform/desktop/services/FileAnalytics.h"
#include "platform/desktop/services/FileCrashReporter.h"
#include "platform/desktop/services/FileNotifications.h"
#include "platform/desktop/services/FolderSavedGames.h"
#include "platform/desktop/services/HouseAds.h"
#include "platform/desktop/services/InGameWebView.h"
#include "platform/desktop/services/LocalBackEnd.h"
#include "platform/desktop/services/LocalFiles.h"
#include "platform/desktop/services/NoUpdates.h"
#include "platform/desktop/services/RatingCard.h"
#include "platform/desktop/services/SandboxStore.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class AnswerSystem final : public System {
public:
    // Answers go out at one point of the frame, the Services phase, and the other phases pass
    // without effect.
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Services) Answers::Deliver();
    }
};

// The game's own settings are applied first and the player's file over them, so where both set a
// value the later one counts. The player's file may be absent; the game's own is read without such
// a check.
Settings ReadSettings(const fs::path& dataDirectory) {
    Settings settings;
    settings.Override(Assets().PathOf("settings.json"));
    if (fs::exists(dataDirectory / "settings.json")) settings.Override(dataDirectory / "settings.json");
    return settings;
}

// An https address or an absolute path is kept as it is. Anything else is taken as a path among
// the assets, so "services/x.json" becomes the full path of that asset.
std::string LocateConfigSource(const std::string& source) {
    return source.starts_with("https://") || fs::path(source).is_absolute() ? source : Assets().PathOf(source).string();
}

} // namespace

void UseDesktopServices(const DesktopServiceOptions& options) {
    using std::make_unique;
    Platform& platform = Platform::Current();
    const fs::path data = platform.device->DataDirectory();
    platform.settings = ReadSettings(data);
    PerRun<AnswerSystem>();
    // Runs before any service is made, so none of them has a file in use here yet.
    for (const fs::path& folder : {data, data / platform.settings.cloudFolder}) LocalFiles::RemoveLeftovers(folder);

    platform.http =
        make_unique<LocalBackEnd>(data, Assets().PathOf("services/first-mails.json"), make_unique<WebClient>());
    platform.ads = make_unique<HouseAds>();
    platform.consent = make_unique<ConsentForm>(data / "consent.json");
    platform.analytics = make_unique<FileAnalytics>(data / "analytics.jsonl");
    platform.crashReporter = make_unique<FileCrashReporter>(data / "crash-reports");
    platform.remoteConfig = make_unique<CachedRemoteConfig>(LocateConfigSource(platform.settings.remoteConfigSource),
                                                            data / "activated-config.json");
    platform.savedGames = make_unique<FolderSavedGames>(data / platform.settings.cloudFolder);
    platform.store = make_unique<SandboxStore>(Assets().PathOf("services/store-prices.json"),
                                               data / "pending-purchases.json", options.translate);
    platform.notifications = make_unique<FileNotifications>(data / "notifications.json", options.showNotification);
    platform.review = make_unique<RatingCard>(data / "rating.json");
    platform.update = make_unique<NoUpdates>();
    platform.webView = make_unique<InGameWebView>();
}

} // namespace velmora
