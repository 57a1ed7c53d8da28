#pragma once

#include "game/foundation/Singleton.h"
#include "game/widgets/FullScreenPopup.h"
#include "platform/Answer.h"

namespace velmora {

/// Lies behind the web view, and stands for it among the popups.
class WebViewPanelPopup final : public FullScreenPopup {
public:
    static constexpr PathAttribute::Of<WebViewPanelPopup> Path{PopupFolder};

    BOOST_DESCRIBE_CLASS(WebViewPanelPopup, (FullScreenPopup), (), (), ())
};

/// Shows a page inside the game. The web view and the panel behind it close together, whichever closes first.
class WebViewManager : public Singleton<WebViewManager> {
public:
    void ShowUrl(const std::string& url, const std::string& pageTitle);

private:
    void OnCloseCallback(const ServiceError& error) const;

    Ref<WebViewPanelPopup> _panelPopup;
};

} // namespace velmora
