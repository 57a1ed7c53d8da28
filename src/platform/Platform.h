#pragma once

#include "engine/core/PerRun.h"
#include "platform/Device.h"
#include "platform/Settings.h"

#include <memory>

namespace velmora {

class AdService;
class AnalyticsService;
class ConsentService;
class CrashReporter;
class HttpService;
class NotificationService;
class RemoteConfigService;
class ReviewService;
class SavedGamesService;
class StoreService;
class UpdateService;
class WebViewService;

/// Everything outside the game: the device and the online services. It is filled in at start-up; until then it has a
/// `HeadlessDevice` and no services, which is enough for whatever does not boot the game.
struct Platform {
    Platform();
    ~Platform();

    static Platform& Current() { return PerRun<Platform>(); }

    /// Replaces the device with a new `T`, and returns it.
    template <class T, class... Args>
    T& UseDevice(Args&&... args) {
        device = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(*device);
    }

    Settings settings;
    std::unique_ptr<Device> device;

    std::unique_ptr<HttpService> http;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<CrashReporter> crashReporter;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<SavedGamesService> savedGames;
    std::unique_ptr<StoreService> store;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<UpdateService> update;
    std::unique_ptr<WebViewService> webView;
};

inline Device& CurrentDevice() {
    return *Platform::Current().device;
}

} // namespace velmora
