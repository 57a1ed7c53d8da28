#pragma once

#include "platform/NotificationService.h"

namespace velmora {

struct DesktopServiceOptions {
    /// Gives the text of a language key.
    std::function<std::string(const std::string&)> translate;
    /// Empty in a run without a window.
    std::function<void(const Notification&)> showNotification;
};

/// Reads the settings, and gives the current platform services that need no account and no network. They keep their
/// files in the device's data directory. Throws when a settings file is faulty.
void UseDesktopServices(const DesktopServiceOptions& options);

} // namespace velmora
