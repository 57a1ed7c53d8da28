#pragma once

#include <string_view>

/// The messages with which the services and the boot report a failure. Texts are language keys.
namespace velmora::ServiceNotices {

/// OK closes it. An empty title is not shown.
void Show(std::string_view message, std::string_view title = {});

/// OK quits the game.
void ShowFatal(std::string_view message, std::string_view title = {});

inline void ShowNetworkError() {
    Show("NetworkError");
}

inline void ShowLoadingFailure() {
    ShowFatal("PopupLoadingFailure", "PopupTitleNotice");
}

} // namespace velmora::ServiceNotices
