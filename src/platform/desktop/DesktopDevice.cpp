/*
 * Serves the game's device requests on a desktop through SDL, and shows notifications through
 * libnotify. Accepted links go to the system's opener, or to the web view when they name a page of
 * the game. Open pages are counted, and a quit requested meanwhile waits until the last one
 * closes. Notifications run on background tasks, each waiting for the one before.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/Links.h"
#include "platform/NotificationService.h"
#include "platform/Platform.h"
#include "platform/WebViewService.h"

#include <SDL.h>
#include <libnotify/notify.h>

namespace velmora {
namespace {

constexpr char GameName[] = "Velmora";
constexpr WebViewRequest::Margins PageMargins{40, 100, 40, 60};

constexpr Uint16 RumbleStrength = 0x6000;
/// A controller's motor takes longer than a phone's to be felt.
constexpr std::int64_t ShortestRumbleMs = 30;

SystemLanguage LanguageOf(std::string_view language, std::string_view country) {
    if (language == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? SystemLanguage::ChineseTraditional
                                                                     : SystemLanguage::Other;
    const std::map<std::string_view, SystemLanguage> languages{
        {"en", SystemLanguage::English}, {"ko", SystemLanguage::Korean}, {"ja", SystemLanguage::Japanese},
        {"es", SystemLanguage::Spanish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German}};
    return languages.contains(language) ? languages.at(language) : SystemLanguage::Other;
}

void Notify(const Notification& notification) {
    // Connects on first use; when that fails, the notification is dropped.
    if (!notify_is_initted() && !notify_init(GameName)) return;
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
    notify_notification_show(bubble, nullptr);
    g_object_unref(bubble);
}

} // namespace

std::filesystem::path DesktopDevice::DefaultDataDirectory() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    // An unset or empty variable gives an empty path, which is not absolute, so it falls through
    // to the next choice just as a relative one does.
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "velmora";
    if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/velmora";
    throw std::runtime_error("There is no home folder; name a folder for the save with --data-dir");
}

DesktopDevice::DesktopDevice(std::filesystem::path dataDirectory)
    : _dataDirectory(std::move(dataDirectory)), _hasControllers(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

DesktopDevice::~DesktopDevice() {
    if (_hasControllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SystemLanguage DesktopDevice::Language() const {
    // SDL lists locales by preference, so the first entry decides. The list is one allocation,
    // which a single SDL_free releases.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return SystemLanguage::Other;
    return LanguageOf(locale->language, locale->country ? locale->country : "");
}

void DesktopDevice::Vibrate(std::span<const std::int64_t> pattern, int) {
    std::int64_t milliseconds = 0;
    // Odd indexes hold the vibrating times: {0, 20, 50, 40} becomes one rumble of 60 ms. The waits
    // and the repeat index are ignored.
    for (std::size_t i = 1; i < pattern.size(); i += 2) milliseconds += pattern[i];

    for (int i = 0; _hasControllers && i < SDL_NumJoysticks(); ++i) {
        // An already open controller is looked up first, since opening it again would raise SDL's
        // reference count at each vibration.
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!controller && SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
        if (controller)
            SDL_GameControllerRumble(controller, 0, RumbleStrength, Uint32(std::max(milliseconds, ShortestRumbleMs)));
    }
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
}

void DesktopDevice::Quit() {
    // Set before the count is checked, so that a closing page can call Quit again. With two pages
    // open, the first to close changes nothing and the second ends the program.
    _isQuitWaiting = true;
    if (_openPageCount == 0) World::Current().RequestQuit();
}

void DesktopDevice::ShowNotification(const Notification& notification) {
    // Talking to the desktop can take a while.
    _notifying = std::async(std::launch::async, [before = std::move(_notifying), notification] {
        // The earlier task was moved in here, so the assignment does not block on it, and
        // notifications still appear in the order they were requested.
        if (before.valid()) before.wait();
        Notify(notification);
    });
}

void DesktopDevice::OpenAllowedLink(const std::string& url) {
    // OpenLink has already turned away refused addresses, so what is not a page is web or mail.
    if (Links::KindOf(url) != Links::Kind::Page) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return;
    }

    ++_openPageCount;
    const auto onClosed = [self = Ref(*this)](const ServiceError&) {
        --self->_openPageCount;
        if (self->_isQuitWaiting) self->Quit();
    };
    Platform::Current().webView->Show({.url = url, .title = GameName, .margins = PageMargins, .onClosed = onClosed});
}

} // namespace velmora
