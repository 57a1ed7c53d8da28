/*
 * Shows web pages and the game's own pages in an overlay that keeps its own history. A clicked
 * link goes from the page view to FollowLink, which either adds it to the history or hands it to
 * the device. Show, the buttons and FollowLink all move through GoTo, which sets the position and
 * the buttons and then loads the address there. Web pages arrive later through a callback, so the
 * window may have moved on or gone by then.
 */
#include "platform/desktop/overlays/BrowserWindow.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/desktop/overlays/HtmlView.h"
#include "platform/desktop/services/Answers.h"

#include <curl/curl.h>

namespace velmora {
namespace {

constexpr std::chrono::seconds TimeOut(20);
constexpr float DisabledAlpha = 0.35F;

/// The link as an absolute address, or as it is when it cannot be made one.
std::string Resolve(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* resolved = nullptr;
    // A link of a known kind is returned untouched. For the rest, curl resolves a relative link
    // against the address already set in the handle: on the page /help/a.html, "b.html" gives
    // /help/b.html. Each call gives a nonzero code on failure, which also returns the link as it
    // was.
    if (Links::KindOf(link) != Links::Kind::Refused || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) || curl_url_get(url.get(), CURLUPART_URL, &resolved, 0))
        return link;
    // The returned string is copied from the buffer before the temporary owner frees it.
    return std::unique_ptr<char, decltype(&curl_free)>(resolved, curl_free).get();
}

// When the read throws, the assignment never happens and the result stays empty, which ShowPage
// takes as a failure.
std::optional<std::string> ReadOwnPage(const std::string& url) {
    std::optional<std::string> html;
    ErrorOf([&] { html = Assets().ReadResource(fmt::format("pages/{}.html", Links::PageName(url))); });
    return html;
}

void SetUsable(OverlayButton& button, bool isUsable) {
    button.SetEnabled(isUsable);
    button.GetComponent<CanvasGroup>()->SetAlpha(isUsable ? 1 : DisabledAlpha);
}

} // namespace

VELMORA_COMPONENT(BrowserWindow);

BrowserWindow& BrowserWindow::Show(WebViewRequest request) {
    BrowserWindow& window = *Open("BrowserWindow").GetComponent<BrowserWindow>();
    const auto [left, top, right, bottom] = request.margins;
    // Margins become shares of the reference size. A left margin of a tenth of the width puts the
    // left anchor at 0.1, and an equal right margin puts the right one at 0.9.
    window.frame->SetAnchors(Vec2(left, bottom) / Canvas::ReferenceSize,
                             1.0F - Vec2(right, top) / Canvas::ReferenceSize);
    window.title->SetText(request.title);
    // The address is copied before the next line moves the request away.
    window._history = {request.url};
    window._request = std::move(request);
    window.GoTo(0);
    return window;
}

void BrowserWindow::OnWake() {
    backButton->OnClick.Connect(*this, [this] { GoTo(_position - 1); });
    forwardButton->OnClick.Connect(*this, [this] { GoTo(_position + 1); });
    closeButton->OnClick.Connect(*this, &BrowserWindow::Close);
    page->OnLinkClicked.Connect(*this, &BrowserWindow::FollowLink);
}

void BrowserWindow::Close() {
    Answers::Post(std::move(_request.onClosed), ServiceError());
    Object().Destroy();
}

void BrowserWindow::FollowLink(const std::string& link) {
    const std::string url = Resolve(Address(), link);
    const Links::Kind kind = Links::KindOf(url);
    if (kind != Links::Kind::Web && kind != Links::Kind::Page) return CurrentDevice().OpenLink(url);

    // Pages ahead of the current one are dropped. With A, B, C and the player on B, following D
    // leaves A, B, D and moves to position 2.
    _history.resize(_position + 1);
    _history.push_back(url);
    GoTo(_position + 1);
}

void BrowserWindow::GoTo(std::size_t position) {
    // This also stops a step back from position 0, where the unsigned value wraps round to a huge
    // one.
    if (position >= _history.size()) return;
    _position = position;
    SetUsable(*backButton, position > 0);
    SetUsable(*forwardButton, position + 1 < _history.size());
    if (Links::KindOf(Address()) == Links::Kind::Page) return ShowPage(ReadOwnPage(Address()));

    // Clears the old page and its failure notice while the reply is on its way.
    ShowPage("");
    _web.Get(Address(), TimeOut, [self = Ref(*this), url = Address()](const HttpReply& reply) {
        // A late reply is dropped when the window is gone or shows another address.
        if (!self || self->Address() != url) return;
        self->ShowPage(reply.result == HttpResult::Success ? std::optional(reply.body) : std::nullopt);
    });
}

// An empty string is a blank page without a notice; no value at all is a failure and shows the
// notice.
void BrowserWindow::ShowPage(const std::optional<std::string>& html) {
    page->SetHtml(html.value_or(""));
    failureNotice->SetActive(!html);
    scrollView->ScrollToStart();
}

} // namespace velmora
