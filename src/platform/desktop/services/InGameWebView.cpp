/*
 * Checks the kind of address, then swaps the open browser window for a new one.
 */
#include "platform/desktop/services/InGameWebView.h"

#include "platform/Links.h"
#include "platform/desktop/overlays/BrowserWindow.h"
#include "platform/desktop/services/Answers.h"

namespace velmora {

void InGameWebView::Show(WebViewRequest request) {
    const Links::Kind kind = Links::KindOf(request.url);
    // Tested before Close, so a refused request leaves the present window open.
    if (kind != Links::Kind::Web && kind != Links::Kind::Page)
        return Answers::Post(request.onOpened, "the address is not that of a page");

    Close();
    // Has to come before the request is moved from.
    Answers::Post(request.onOpened, ServiceError());
    _window = BrowserWindow::Show(std::move(request));
}

void InGameWebView::Close() {
    if (_window) _window->Close();
}

} // namespace velmora
