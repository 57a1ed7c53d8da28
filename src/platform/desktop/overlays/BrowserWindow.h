#pragma once

#include "platform/WebViewService.h"
#include "platform/desktop/overlays/Overlay.h"
#include "platform/desktop/services/WebClient.h"

namespace velmora {

class HtmlView;
class RectTransform;
class ScrollView;
class Text;

/// The web view's window: a title, back, forward and close over a page that scrolls.
class BrowserWindow : public Overlay {
public:
    /// The address is that of a web page or of one of the game's own.
    static BrowserWindow& Show(WebViewRequest request);

    void Close();
    const std::string& Address() const { return _history.at(_position); }

private:
    void OnWake() override;
    void OnPressedBackKey() override { Close(); }

    void FollowLink(const std::string& link);
    void GoTo(std::size_t position);
    void ShowPage(const std::optional<std::string>& html);

    Ref<RectTransform> frame;
    Ref<Text> title;
    Ref<OverlayButton> backButton;
    Ref<OverlayButton> forwardButton;
    Ref<OverlayButton> closeButton;
    Ref<ScrollView> scrollView;
    Ref<HtmlView> page;
    Ref<SceneObject> failureNotice;

    WebViewRequest _request;
    std::vector<std::string> _history;
    std::size_t _position = 0;
    WebClient _web;

    BOOST_DESCRIBE_CLASS(BrowserWindow, (Overlay), (), (),
                         (frame, title, backButton, forwardButton, closeButton, scrollView, page, failureNotice))
};

} // namespace velmora
