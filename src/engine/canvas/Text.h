#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace velmora {

/// Shows a rich text (see RichText.h) in its rectangle, wrapped, and shrunk when it would not fit.
class Text final : public Graphic {
public:
    Text() { SetBlocksPointer(false); }

    /// With its markup.
    const std::string& String() const { return text; }
    void SetText(std::string_view markup);

    float FontSize() const { return size; }
    void SetFontSize(float fontSize);
    void SetAlignment(Alignment alignment);
    void SetStrikethrough(bool isStruck) { _isStruck = isStruck; }

    /// Without the markup.
    int CharacterCount() const { return static_cast<int>(Parsed().characters.size()); }
    /// Shows only the first characters, each where it stands in the whole text. None shows all.
    void SetVisibleCharacters(std::optional<int> count) { _visibleCharacters = count; }

    /// At the full font size and without wrapping.
    Vec2 PreferredSize() const { return TextLayout::Measure(Parsed(), size); }
    /// False when it spills out of its rectangle or splits a word even at its smallest size.
    bool Fits() const;
    /// The id of the link at the point of the world.
    std::optional<std::string> LinkAt(Vec2 point) const;

    float PreferredExtent(int axis) const override;
    void Paint(CanvasPainter& painter) const override;

    /// `style` names an entry of the text styles, whose fields are read first. It may stand in place of the fields.
    void ReadFrom(const DataNode& node, const DataReader& reader);

private:
    /// The pictures of one glyph.
    struct Ink {
        GlyphCache::Picture face;
        GlyphCache::Picture outline;
    };

    const RichText& Parsed() const;
    const TextLayout& Arranged() const;
    void Invalidate();
    void PrepareInk(float pixelsPerUnit) const;
    void PaintOutlines(CanvasPainter& painter, float drop) const;
    void PaintFaces(CanvasPainter& painter) const;
    /// The strike-through and underline of a glyph, grown by that share of the font size.
    void PaintRules(CanvasPainter& painter, const TextLayout::PlacedGlyph& glyph, Color tint, float growth) const;
    std::size_t VisibleGlyphCount() const;

    std::string text;
    float size = 26;
    /// The share of `size` down to which it may shrink.
    float minScale = 0.5F;
    bool wrap = true;
    /// For a short label: it shrinks to stay on one line before it wraps.
    bool shrinkFirst = false;
    Alignment align = Alignment::Center;
    /// The outline's width, and how far a second one lies below it, as shares of the font size.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = Color::Black();

    bool _isStruck = false;
    std::optional<int> _visibleCharacters;

    mutable std::optional<RichText> _parsed;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutArea;
    mutable FallbackFace _layoutFallback{};
    mutable std::vector<Ink> _ink;
    mutable int _inkPixelSize = 0;

    BOOST_DESCRIBE_CLASS(Text, (Graphic), (), (),
                         (text, size, minScale, wrap, shrinkFirst, align, outline, shadow, outlineColor))
};

} // namespace velmora
