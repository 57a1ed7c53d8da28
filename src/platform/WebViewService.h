#pragma once

#include "platform/Answer.h"

namespace velmora {

struct WebViewRequest {
    struct Margins {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    std::string url;
    std::string title;
    Margins margins;
    Answer<ServiceError> onOpened;
    Answer<ServiceError> onClosed;
};

/// A browser window over the game, with a title and buttons for back, forward and close.
class WebViewService {
public:
    virtual ~WebViewService() = default;

    virtual void Show(WebViewRequest request) = 0;

    /// Does nothing when no window is open.
    virtual void Close() = 0;
};

} // namespace velmora
