/*
 * Turns marked-up text into painted glyphs in steps that are each cached: Parsed reads the markup,
 * Arranged places the glyphs in the area, and PrepareInk fetches a picture for each at its size on
 * screen. A setter drops just the steps it affects, and they are redone when next asked for. Paint
 * runs PrepareInk first, because the painting methods after it read the caches directly, without
 * checking them.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {
namespace {

constexpr std::string_view StylesAddress = "Prefabs/Common/UI/Kit/TextStyles";
constexpr std::string_view DefaultStyle = "Body";

// Shares of the font size, from the baseline.
constexpr float StrikeHeight = 0.33F;
constexpr float UnderlineHeight = -0.14F;
constexpr float RuleThickness = 0.08F;

// The picture's bounds are shares of the font size, so its place doesn't depend on the resolution
// it was drawn at.
void PaintGlyph(CanvasPainter& painter, const GlyphCache::Picture& picture, Vec2 pen, float fontSize, Color tint) {
    if (!picture.page) return;
    const Rect area{pen + picture.bounds.min * fontSize, pen + picture.bounds.max * fontSize};
    painter.AddRect(picture.page.get(), area, picture.uv, tint);
}

} // namespace

/// The looks that texts share: each is a set of the fields of `Text`.
struct TextStyles {
    std::map<std::string, DataNode, std::less<>> styles;

    BOOST_DESCRIBE_CLASS(TextStyles, (), (styles), (), ())
};

VELMORA_COMPONENT(Text);
VELMORA_ASSET(TextStyles);

// A plain scalar is the name of a style; a map may name one and override its fields. The style is
// therefore read first and the text's own fields after it.
void Text::ReadFrom(const DataNode& node, const DataReader& reader) {
    const DataNode* name = node.IsScalar() ? &node : node.Find("style");
    const auto styles = reader.Assets().Load<TextStyles>(StylesAddress);
    const auto style = styles->styles.find(name ? name->AsText() : DefaultStyle);
    if (style == styles->styles.end()) node.Fail("there is no such text style");

    reader.ReadFields(style->second, *this);
    if (node.IsScalar()) return;
    for (const DataNode& field : node.AsMap())
        if (&field != name && !reader.ReadField(field, *this)) field.Fail("a text has no such field");
}

void Text::SetText(std::string_view markup) {
    if (text == markup) return;
    text = markup;
    // Only new markup needs parsing again; size and alignment just drop the layout.
    _parsed.reset();
    Invalidate();
}

void Text::SetFontSize(float fontSize) {
    if (std::exchange(size, fontSize) != fontSize) Invalidate();
}

void Text::SetAlignment(Alignment alignment) {
    if (std::exchange(align, alignment) != alignment) Invalidate();
}

void Text::Invalidate() {
    _layout.reset();
    GetRect().NoteContentChanged();
}

const RichText& Text::Parsed() const {
    if (!_parsed) _parsed = RichText::Parse(text);
    return *_parsed;
}

// The area and the fallback face can change without a call to Invalidate, so both are compared
// here.
const TextLayout& Text::Arranged() const {
    const FallbackFace fallback = Fonts::Instance().Fallback();
    if (!_layout || _layoutArea != Area() || _layoutFallback != fallback) {
        _layoutArea = Area();
        _layoutFallback = fallback;
        _layout = TextLayout::Arrange(Parsed(), {size, minScale, wrap, align, shrinkFirst}, _layoutArea);
        // Makes PrepareInk fetch again, as the pictures are matched to the glyphs by index.
        _inkPixelSize = 0;
    }
    return *_layout;
}

// The width is measured without a limit. The height of a wrapping text uses its current width,
// which must have been laid out by then.
float Text::PreferredExtent(int axis) const {
    return TextLayout::Measure(Parsed(), size, axis == 1 && wrap ? Area().Width() : INFINITY)[axis];
}

bool Text::Fits() const {
    GetRect().Refresh();
    return Arranged().fits;
}

// The point is in world space. Each glyph leads through its character to the style, and that to
// the link's index.
std::optional<std::string> Text::LinkAt(Vec2 point) const {
    GetRect().Refresh();
    const Vec2 local = GetTransform().InverseTransformPoint(point);
    for (const auto& glyph : Arranged().glyphs)
        if (const auto link = Parsed().styles[glyph.character].link; link && glyph.Cell().Contains(local))
            return Parsed().links[*link];
    return std::nullopt;
}

void Text::Paint(CanvasPainter& painter) const {
    if (text.empty() || Alpha() <= 0) return;
    PrepareInk(painter.PixelsPerUnit());
    // All outlines go first, or each would cut into the letter before it.
    if (outline > 0 && shadow > 0) PaintOutlines(painter, shadow);
    if (outline > 0) PaintOutlines(painter, 0);
    PaintFaces(painter);
}

void Text::PrepareInk(float pixelsPerUnit) const {
    const TextLayout& layout = Arranged();
    // Arranged has to run before this check, since it may reset the remembered size. A font size
    // of 30 at 2 pixels a unit asks for 60.
    const int pixelSize = GlyphCache::PixelSizeFor(layout.fontSize * pixelsPerUnit);
    if (std::exchange(_inkPixelSize, pixelSize) == pixelSize) return;

    GlyphCache& cache = GlyphCache::Instance();
    _ink.clear();
    for (const auto& placed : layout.glyphs) {
        const int pixels = GlyphCache::PixelSizeFor(placed.fontSize * pixelsPerUnit);
        _ink.push_back({cache.Find(placed.glyph, pixels, 0),
                        outline > 0 ? cache.Find(placed.glyph, pixels, outline) : GlyphCache::Picture{}});
    }
}

// The limit counts characters, not glyphs. The painters take this many from the front, which
// relies on glyphs being in character order: with characters 0, 1 and 3 and a limit of 3, two are
// shown.
std::size_t Text::VisibleGlyphCount() const {
    const auto& glyphs = _layout->glyphs;
    if (!_visibleCharacters) return glyphs.size();
    return std::ranges::count_if(
        glyphs, [&](const auto& glyph) { return std::cmp_less(glyph.character, *_visibleCharacters); });
}

void Text::PaintOutlines(CanvasPainter& painter, float drop) const {
    // The layers overlap, so in a fade they must go sooner than the faces or the text turns dark.
    const Color tint = outlineColor.WithAlpha(outlineColor.a * Alpha() * Alpha() * painter.Alpha());
    for (std::size_t i = 0, count = VisibleGlyphCount(); i < count; ++i) {
        const auto& glyph = _layout->glyphs[i];
        // The drop is a share of the glyph's font size, so 0.1 at size 40 lowers the layer by 4
        // units.
        PaintGlyph(painter, _ink[i].outline, glyph.pen - Vec2(0, drop * glyph.fontSize), glyph.fontSize, tint);
        PaintRules(painter, glyph, tint, outline / 2);
    }
}

void Text::PaintFaces(CanvasPainter& painter) const {
    for (std::size_t i = 0, count = VisibleGlyphCount(); i < count; ++i) {
        const auto& glyph = _layout->glyphs[i];
        const std::optional<Color>& own = _parsed->styles[glyph.character].color;
        // A colour from the markup replaces the text's own but still fades with it.
        const Color tint = own ? own->WithAlpha(own->a * Alpha()) : GetColor();
        PaintGlyph(painter, _ink[i].face, glyph.pen, glyph.fontSize, tint);
        PaintRules(painter, glyph, tint, 0);
    }
}

// Each glyph draws its own piece of the line, as wide as its advance, so pieces of neighbours
// meet. The growth is added on all sides, in shares of the font size; at size 40 an ungrown line
// is 3.2 units thick.
void Text::PaintRules(CanvasPainter& painter, const TextLayout::PlacedGlyph& glyph, Color tint, float growth) const {
    const auto rule = [&](float height) {
        const Vec2 center = glyph.pen + Vec2(glyph.glyph.advance / 2, height) * glyph.fontSize;
        const Vec2 extent = (Vec2(glyph.glyph.advance, RuleThickness) + 2 * growth) * glyph.fontSize;
        painter.AddRect(nullptr, Rect::Around(center, extent), {}, tint);
    };
    const RichText::Style& style = _parsed->styles[glyph.character];
    if (style.isStruck || _isStruck) rule(StrikeHeight);
    if (style.isUnderlined) rule(UnderlineHeight);
}

} // namespace velmora
