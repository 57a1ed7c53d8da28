#pragma once

#include "engine/core/Ref.h"
#include "platform/WebViewService.h"

namespace velmora {

class BrowserWindow;

/// Shows one page at a time in a window drawn over the game.
class InGameWebView : public WebViewService {
public:
    void Show(WebViewRequest request) override;
    void Close() override;

private:
    Ref<BrowserWindow> _window;
};

} // namespace velmora
