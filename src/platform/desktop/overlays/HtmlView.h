#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Shows a page's texts, links and coloured boxes in its rectangle, and makes that as high as the page. Pictures,
/// scripts and outside style sheets are never loaded.
class HtmlView : public Component, public PointerHandler {
public:
    HtmlView();
    ~HtmlView() override;

    void SetHtml(const std::string& html);
    void OnPointerClick(const PointerEvent& event) override;

    /// Gives the link's address as the page has it.
    Signal<const std::string&> OnLinkClicked;

private:
    class Page;

    void OnLateUpdate() override;

    std::unique_ptr<Page> _page;
    int _laidOutWidth = 0;

    BOOST_DESCRIBE_CLASS(HtmlView, (Component), (), (), ())
};

} // namespace velmora
