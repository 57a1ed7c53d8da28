/*
 * Starts the platform with a headless device, so the device pointer is set from the beginning,
 * while the service pointers stay null.
 */
#include "platform/Platform.h"

#include "platform/AdService.h"
#include "platform/AnalyticsService.h"
#include "platform/ConsentService.h"
#include "platform/CrashReporter.h"
#include "platform/HeadlessDevice.h"
#include "platform/HttpService.h"
#include "platform/NotificationService.h"
#include "platform/RemoteConfigService.h"
#include "platform/ReviewService.h"
#include "platform/SavedGamesService.h"
#include "platform/StoreService.h"
#include "platform/UpdateService.h"
#include "platform/WebViewService.h"

namespace velmora {

Platform::Platform() : device(std::make_unique<HeadlessDevice>()) {}

// Defined here because the unique pointers need the complete service types to delete them, and the
// header only declares those.
Platform::~Platform() = default;

} // namespace velmora
