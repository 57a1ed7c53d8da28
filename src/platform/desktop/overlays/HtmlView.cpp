/*
 * Turns HTML into canvas objects, with litehtml doing the parsing and the layout. SetHtml parses
 * the text into a new Page and marks it as not laid out; OnLateUpdate then lays it out for the
 * current width and sets the view's height to match. During layout the library calls back into
 * Page to measure text and to draw, and each drawn piece becomes a child object that stays until
 * the next layout. A click takes the opposite way: its point is turned into page coordinates, the
 * library looks for a link there, and OnLinkClicked passes it on.
 */
#include "platform/desktop/overlays/HtmlView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"

#include <litehtml/litehtml.h>

namespace velmora {
namespace {

using litehtml::position;
using litehtml::uint_ptr;

constexpr int DefaultFontSize = 25;
constexpr int MaxFontSize = 120;
constexpr int ViewHeight = 1000;
/// Each word is an object, so an endless page is cut short.
constexpr int MaxPieces = 6000;

/// As shares of the font size.
constexpr float LineHeight = 1.25F;
constexpr float Descent = 0.25F;
constexpr float SpaceWidth = 0.28F;
constexpr int UnderlineWidth = 2;

struct Font {
    int size;
    bool isUnderlined;
};

Color ColorOf(litehtml::web_color color) {
    const Vec4 parts = Vec4(color.red, color.green, color.blue, color.alpha) / 255.0F;
    return {parts.r, parts.g, parts.b, parts.a};
}

} // namespace

/// The layout library's view of the canvas: whatever it draws becomes a child object.
class HtmlView::Page final : public litehtml::document_container {
public:
    Page(SceneObject& root, const std::string& html) : _root(root) {
        // The stylesheet must be in the context before the document is created, because the
        // document takes its default styles from there.
        _context.load_master_stylesheet(Assets().ReadResource("pages/default.css").c_str());
        _document = litehtml::document::createFromUTF8(html.c_str(), this, &_context);
    }

    /// Gives the height.
    int LayOut(int width) {
        _width = width;
        // Comes before the height is read and before drawing, as it is what gives the elements
        // their places for this width.
        _document->render(width);
        while (_root.ChildCount() > 0) _root.Child(_root.ChildCount() - 1).Destroy();
        const position whole(0, 0, width, _document->height());
        // The clip covers the whole document, so parts that are scrolled out of sight get their
        // objects too.
        _document->draw(0, 0, 0, &whole);
        return whole.height;
    }

    /// From the top left.
    std::optional<std::string> LinkAt(Vec2Int point) {
        position::vector changed;
        // A press and a release at the same point make a click for the library, which then calls
        // on_anchor_click if a link lies there. The link is taken out and cleared, so that a later
        // click beside any link gives nothing. The areas reported as changed are not used.
        _document->on_lbutton_down(point.x, point.y, point.x, point.y, changed);
        _document->on_lbutton_up(point.x, point.y, point.x, point.y, changed);
        return std::exchange(_clickedLink, {});
    }

private:
    uint_ptr create_font(const char*, int size, int, litehtml::font_style, unsigned decoration,
                         litehtml::font_metrics* metrics) override {
        // The size alone shapes the font; its name, weight and slant are ignored. A size of 25
        // gives a height of 31, a descent of 6, an ascent of 25 and an x-height of 12.
        size = std::clamp(size, 1, MaxFontSize);
        metrics->height = RoundToInt(static_cast<float>(size) * LineHeight);
        metrics->descent = RoundToInt(static_cast<float>(size) * Descent);
        metrics->ascent = metrics->height - metrics->descent;
        metrics->x_height = size / 2;
        // Spaces are drawn only in decorated text, so that an underline runs on between the words.
        metrics->draw_spaces = decoration != 0;
        _fonts.push_back({size, (decoration & litehtml::font_decoration_underline) != 0});
        // The id is the index plus one, which keeps 0 from naming a font. The first font gets id 1
        // and is looked up at index 0.
        return _fonts.size();
    }

    int text_width(const char* text, uint_ptr font) override {
        const auto size = static_cast<float>(_fonts.at(font - 1).size);
        // A space is a fixed share of the size: 7 pixels at size 25.
        if (std::string_view(text) == " ") return RoundToInt(size * SpaceWidth);
        // Rounded up, so that the box is not narrower than the word.
        return static_cast<int>(std::ceil(TextLayout::Measure(RichText::Parse(text), size).x));
    }

    void draw_text(uint_ptr, const char* text, uint_ptr fontId, litehtml::web_color color,
                   const position& box) override {
        const Font font = _fonts.at(fontId - 1);
        // The line covers the lowest pixels of the box: with y 10 and height 31 it starts at 39
        // and ends at 41.
        if (font.isUnderlined) Add<Image>({box.x, box.bottom() - UnderlineWidth, box.width, UnderlineWidth}, color);
        // The extra width keeps rounding from wrapping the word.
        if (Text* word = Add<Text>({box.x, box.y, box.width + font.size, box.height + 1}, color)) {
            word->SetFontSize(static_cast<float>(font.size));
            word->SetAlignment(Alignment::Left);
            word->SetText(text);
        }
    }

    // Only the colour is drawn. A transparent background adds no object, since Add turns it away.
    void draw_background(uint_ptr, const litehtml::background_paint& background) override {
        Add<Image>(background.clip_box, background.color);
    }

    void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override {
        // The marker is a filled rectangle, whatever shape the list asks for.
        Add<Image>(marker.pos, marker.color);
    }
    // Runs inside LinkAt and only stores the address. The signal is emitted after the library has
    // returned, because a listener may replace the page and with it the document.
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { _clickedLink = url; }
    void get_client_rect(position& client) const override { client = {0, 0, _width, ViewHeight}; }
    // Images are not loaded, so they report no size of their own.
    void get_image_size(const char*, const char*, litehtml::size& size) override { size = {}; }
    // A text of 12 points becomes 24 pixels high.
    int pt_to_px(int points) const override { return points * 2; }
    int get_default_font_size() const override { return DefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = _width;
        // The page scrolls and has no height of its own to offer here, so media rules see a fixed
        // one.
        media.height = media.device_height = ViewHeight;
    }

    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null leaves it to the library to make its own element for the tag.
        return nullptr;
    }

    // Fonts stay until the page goes. Removing one would shift the others away from the indices
    // their ids stand for.
    void delete_font(uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void draw_borders(uint_ptr, const litehtml::borders&, const position&, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    // The text is left empty, so a linked stylesheet adds no rules.
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}

    /// Null for what would not be seen.
    template <class T>
    T* Add(const position& box, litehtml::web_color color) {
        // Also null once the limit of pieces is reached, so a caller must check before it uses the
        // result. An underlined word takes two pieces.
        if (color.alpha == 0 || box.width <= 0 || box.height <= 0 || _root.ChildCount() >= MaxPieces) return nullptr;
        SceneObject& piece = _root.CreateChild("Piece");
        RectTransform& rect = RectTransform::Of(piece);
        rect.SetAnchor(Anchor::TopLeft);
        rect.SetSize({box.width, box.height});
        // The page counts y downwards and the canvas upwards, so a box 40 below the top goes to
        // -40.
        rect.SetAnchoredPosition({box.x, -box.y});
        T& graphic = piece.AddComponent<T>();
        graphic.SetColor(ColorOf(color));
        return &graphic;
    }

    SceneObject& _root;
    // The library can ask for the width while it parses, before the first LayOut sets it. The
    // value is read from the root, which therefore has to be declared above.
    int _width = static_cast<int>(RectTransform::Of(_root).Width());
    std::vector<Font> _fonts;
    std::optional<std::string> _clickedLink;
    litehtml::context _context;
    // Declared last and so released first, while the context and the fonts it works with still
    // exist.
    litehtml::document::ptr _document;
};

VELMORA_COMPONENT(HtmlView);

HtmlView::HtmlView() = default;
HtmlView::~HtmlView() = default;

void HtmlView::SetHtml(const std::string& html) {
    _page = std::make_unique<Page>(Object(), html);
    // Forces a layout even when the width has not changed. Until then the objects of the previous
    // page remain.
    _laidOutWidth = 0;
}

void HtmlView::OnLateUpdate() {
    RectTransform& rect = RectTransform::Of(*this);
    const int width = static_cast<int>(rect.Width());
    // Stores the new width and compares it with the old in one step. After SetHtml a width of 600
    // differs from 0 and is laid out; in the next frame 600 equals 600 and nothing is done. A view
    // of width 0 waits until it has one.
    if (_page && std::exchange(_laidOutWidth, width) != width) rect.SetHeight(static_cast<float>(_page->LayOut(width)));
}

void HtmlView::OnPointerClick(const PointerEvent& event) {
    // The width is stored only when there is a page, so this covers a missing page as well as one
    // without a layout.
    if (_laidOutWidth == 0) return;
    const Rect area = RectTransform::Of(*this).LocalRect();
    const Vec2 point = GetTransform().InverseTransformPoint(event.position);
    // Measured from the top left corner with y downwards: with the top edge at 0, a local y of -50
    // is 50 on the page.
    if (const auto link = _page->LinkAt({point.x - area.min.x, area.max.y - point.y})) OnLinkClicked.Emit(*link);
}

} // namespace velmora
