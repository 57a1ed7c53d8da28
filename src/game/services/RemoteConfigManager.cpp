/*
 * Fetches the remote configuration and turns its JSON text into the two versions that decide
 * whether this build must update or counts as the reviewed one. `Init` waits for the fetch, then
 * parses whatever text the service holds. Versions are compared as integer codes, and a text that
 * cannot be used leaves no data to compare with.
 */
#include "game/services/RemoteConfigManager.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "game/foundation/CommonExtends.h"
#include "game/services/AwaitedAnswer.h"
#include "platform/CrashReporter.h"
#include "platform/Platform.h"
#include "platform/RemoteConfigService.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

constexpr char AppConfig[] = "app_config";
constexpr char PlatformKey_Android[] = "android";
constexpr char PlatformKey_Ios[] = "ios";

int RunningVersionCode() {
    return CommonExtends::VersionStringToCode(BuildSettings::Version);
}

// Throws for a value that is not a string, is empty, or holds anything but digits and dots, such
// as "1.2b"; the caller's handler reports it and gives an empty result.
std::string ReadVersion(const nlohmann::json& value) {
    const std::string version = value;
    if (version.empty() || version.find_first_not_of("0123456789.") != std::string::npos ||
        CommonExtends::VersionStringToCode(version) < 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", version));
    return version;
}

std::optional<RemoteConfigData> AssignRemoteConfigValues(const std::string& text) try {
    const auto config = nlohmann::json::parse(text);
    Log::Info("Remote Config Json : {}", text);
    const auto& ofPlatform = config.at(CurrentDevice().IsAndroid() ? PlatformKey_Android : PlatformKey_Ios);
    // The reviewer version comes from the iOS section on Android too, so that section must be
    // present for both platforms. A missing key throws, which discards both versions.
    const RemoteConfigData data{ReadVersion(config.at(PlatformKey_Ios).at("reviewerVersion")),
                                ReadVersion(ofPlatform.at("forceUpdateVersion"))};
    Log::Info("강제 업데이트 버전: {}", data.ForceUpdateVersion);
    Log::Info("리뷰어 버전: {}", data.ReviewerVersion);
    return data;
} catch (const std::exception& error) {
    Platform::Current().crashReporter->SetCustomKey("AppConfig", text);
    Platform::Current().crashReporter->ReportNonFatal(fmt::format("AppConfig json error: {}", error.what()));
    return std::nullopt;
}

} // namespace

bool RemoteConfigData::MustForceUpdate() const {
    // An equal version may still run; only a lower code must update.
    return RunningVersionCode() < CommonExtends::VersionStringToCode(ForceUpdateVersion);
}

bool RemoteConfigData::IsReviewer() const {
    return !CurrentDevice().IsAndroid() && RunningVersionCode() == CommonExtends::VersionStringToCode(ReviewerVersion);
}

Routine RemoteConfigManager::Init() {
    RemoteConfigService& service = *Platform::Current().remoteConfig;
    const AwaitedAnswer<ServiceError> fetched;
    service.FetchAndActivate(fetched);
    if (const ServiceError error = co_await fetched)
        Log::Error("Error fetching remote config: {}", *error);
    else
        Log::Info("Remote Config Fetched and Activated!");
    _data = AssignRemoteConfigValues(service.GetText(AppConfig));
}

} // namespace velmora
