#include "game/services/ServiceNotices.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace velmora::ServiceNotices {

void Show(std::string_view message, std::string_view title) {
    Log::Warning("{} {}", title, message);
}

void ShowFatal(std::string_view message, std::string_view title) {
    Show(message, title);
    CurrentDevice().Quit();
}

} // namespace velmora::ServiceNotices
