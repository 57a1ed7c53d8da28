/*
 * Opens a message popup for a failure notice; both entry points share one helper, which hides the
 * title when it is empty, and the fatal one adds a button action that quits the game.
 */
#include "game/services/ServiceNotices.h"

#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"
#include "platform/Platform.h"

namespace velmora::ServiceNotices {
namespace {

MessagePopup& Open(std::string_view message, std::string_view title) {
    return PopupManager::Open<MessagePopup>()
        .ShowTitle(!title.empty())
        .SetTitle(std::string(title))
        .SetMessage(std::string(message));
}

} // namespace

void Show(std::string_view message, std::string_view title) {
    Open(message, title);
}

void ShowFatal(std::string_view message, std::string_view title) {
    Open(message, title).SetButtons(false, {}, [] { CurrentDevice().Quit(); });
}

} // namespace velmora::ServiceNotices
