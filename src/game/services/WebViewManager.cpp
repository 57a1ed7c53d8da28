/*
 * Opens a platform web view together with a panel popup and ties their closing together. Closing
 * the panel closes the web view, and the web view's close report closes the panel if it is still
 * up.
 */
#include "game/services/WebViewManager.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/PopupManager.h"
#include "platform/Platform.h"
#include "platform/WebViewService.h"

namespace velmora {
namespace {

constexpr WebViewRequest::Margins Margins{50, 150, 50, 30};

void LogReport(std::string_view callback, const ServiceError& error) {
    if (error) return Log::Warning("[{}] failed. error:{}", callback, *error);
    Log::Info("[{}] succeeded.", callback);
}

} // namespace

VELMORA_COMPONENT(WebViewPanelPopup);

void WebViewManager::ShowUrl(const std::string& url, const std::string& pageTitle) {
    _panelPopup = PopupManager::Open<WebViewPanelPopup>();
    _panelPopup->OnClose.Connect(*this, [] { Platform::Current().webView->Close(); });
    Platform::Current().webView->Show({
        .url = url,
        .title = pageTitle,
        .margins = Margins,
        .onOpened = [](const ServiceError& error) { LogReport("OnOpenCallback", error); },
        .onClosed = [this](const ServiceError& error) { OnCloseCallback(error); },
    });
}

void WebViewManager::OnCloseCallback(const ServiceError& error) const {
    LogReport("OnCloseCallback", error);
    // The check keeps a panel that has closed already, and so may have set off this report, from
    // being closed a second time.
    if (_panelPopup && _panelPopup->IsActiveAndEnabled()) _panelPopup->Close();
}

} // namespace velmora
