#include "engine/text/TextLayout.h"

#include <linebreak.h>

namespace velmora {
namespace {

// All three are shares of the font size. Capitals and ideographs both look centred with this baseline.
constexpr float LineHeight = 1.2F;
constexpr float BaselineHeight = 0.25F;
/// The part of the first and last line's height that may stick out of the box, since little ink lies there.
constexpr float AllowedOverhang = 0.2F;

constexpr float ShrinkStep = 0.95F;
constexpr float BalanceStep = 0.98F;
/// Keeps a text in a box of exactly its measured width from wrapping on a rounding error.
constexpr float WidthTolerance = 1.001F;

bool IsBlank(char32_t c) {
    return c <= U' ' || c == U'\u3000' || c == U'\u200B';
}

bool IsInvisible(char32_t c) {
    return c < U' ' || c == U'\u200B' || c == U'\u2060' || c == U'\uFE0F';
}

bool IsHangul(char32_t c) {
    return c >= U'\uAC00' && c <= U'\uD7A3';
}

/// The small kana and the prolonged sound mark, which Japanese never sets at the start of a line, in their full and
/// half widths.
bool IsSmallKana(char32_t c) {
    constexpr std::u32string_view SmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    return SmallKana.find(c) != std::u32string_view::npos || (c >= U'\u31F0' && c <= U'\u31FF') ||
           (c >= U'\uFF67' && c <= U'\uFF70');
}

/// A text measured at font size 1, which can be broken into lines of any width.
class Paragraphs {
public:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 0;
    };

    struct Lines {
        std::vector<Line> lines;
        Vec2 size{0};
        bool splitsWord = false;
    };

    explicit Paragraphs(const RichText& text) : _text(text), _breaks(text.characters.size(), LINEBREAK_NOBREAK) {
        for (const char32_t c : text.characters)
            _glyphs.push_back(IsInvisible(c) ? Glyph{} : Fonts::Instance().Find(c));
        if (!_breaks.empty()) FindBreaks();
    }

    const Glyph& GlyphAt(std::size_t i) const { return _glyphs[i]; }
    float AdvanceAt(std::size_t i) const { return _glyphs[i].advance * _text.styles[i].scale; }

    Lines Break(float maxWidth) const {
        Lines result;
        for (std::size_t begin = 0; begin < _glyphs.size();) {
            const std::size_t end = EndOfLine(begin, maxWidth * WidthTolerance);
            const Line& line = result.lines.emplace_back(MeasureLine(begin, end));
            result.size = {std::max(result.size.x, line.width), result.size.y + line.scale * LineHeight};
            result.splitsWord |= end < _glyphs.size() && _breaks[end - 1] == LINEBREAK_NOBREAK;
            begin = end;
        }
        return result;
    }

    /// As many lines, but as narrow as they can be, so that no single word is left alone on the last.
    Lines Balanced(Lines broken) const {
        const std::size_t count = broken.lines.size();
        if (count < 2 || broken.splitsWord) return broken;
        while (broken.size.x > 0) {
            Lines narrower = Break(broken.size.x * BalanceStep);
            if (narrower.lines.size() > count || narrower.splitsWord || narrower.size.x >= broken.size.x) break;
            broken = std::move(narrower);
        }
        return broken;
    }

private:
    void FindBreaks() {
        const std::u32string& characters = _text.characters;
        const std::vector<utf32_t> codes(characters.begin(), characters.end());
        [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
        set_linebreaks_utf32(codes.data(), codes.size(), nullptr, _breaks.data());

        // Korean reads best broken at its spaces, though the standard also allows a break between any two syllables.
        // The standard leaves a break before a small kana to the typesetter, and Japanese forbids it.
        for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
            const bool isKorean = IsHangul(characters[i]) || IsHangul(characters[i + 1]);
            const bool isBinding = (isKorean && !IsBlank(characters[i])) || IsSmallKana(characters[i + 1]);
            if (isBinding && _breaks[i] == LINEBREAK_ALLOWBREAK) _breaks[i] = LINEBREAK_NOBREAK;
        }
    }

    /// A line takes at least one character, and splits a word only when that word alone is too long.
    std::size_t EndOfLine(std::size_t begin, float maxWidth) const {
        float width = 0;
        std::size_t lastBreak = begin;
        for (std::size_t i = begin; i < _glyphs.size(); ++i) {
            width += AdvanceAt(i);
            if (width > maxWidth && i > begin && !IsBlank(_text.characters[i]))
                return lastBreak > begin ? lastBreak : i;
            if (_breaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
            if (_breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
        }
        return _glyphs.size();
    }

    Line MeasureLine(std::size_t begin, std::size_t end) const {
        Line line{begin, end, 0, _text.styles[begin].scale};
        while (line.end > begin && IsBlank(_text.characters[line.end - 1])) --line.end;
        for (std::size_t i = begin; i < line.end; ++i) {
            line.width += AdvanceAt(i);
            line.scale = std::max(line.scale, _text.styles[i].scale);
        }
        return line;
    }

    const RichText& _text;
    std::vector<Glyph> _glyphs;
    /// What may happen after each character.
    std::vector<char> _breaks;
};

bool Fits(const Paragraphs::Lines& broken, Vec2 room) {
    return !broken.splitsWord && broken.size.x <= room.x * WidthTolerance && broken.size.y - AllowedOverhang <= room.y;
}

} // namespace

Rect TextLayout::PlacedGlyph::Cell() const {
    const Vec2 corner = pen - Vec2(0, BaselineHeight * fontSize);
    return {corner, corner + Vec2(glyph.advance, LineHeight) * fontSize};
}

Vec2 TextLayout::Measure(const RichText& text, float fontSize, float maxWidth) {
    return fontSize > 0 ? Paragraphs(text).Break(maxWidth / fontSize).size * fontSize : Vec2(0);
}

TextLayout TextLayout::Arrange(const RichText& text, const TextFormat& format, const Rect& box) {
    TextLayout layout;
    if (format.fontSize <= 0 || text.characters.empty()) return layout;

    const Paragraphs paragraphs(text);
    Paragraphs::Lines broken;
    // Breaks the text at falling sizes until it fits or reaches `minScale`, and says whether it fits.
    const auto shrink = [&](bool wraps, float minScale) {
        for (float scale = 1;; scale = std::max(scale * ShrinkStep, minScale)) {
            layout.fontSize = format.fontSize * scale;
            const Vec2 room = box.Size() / layout.fontSize;
            broken = paragraphs.Break(wraps ? room.x : INFINITY);
            layout.fits = Fits(broken, room);
            if (layout.fits || scale <= minScale) return layout.fits;
        }
    };
    const float minScale = std::max(format.minScale, 1 - ShrinkStep);
    const bool keepsItsLines =
        format.wraps && format.shrinksBeforeWrapping && shrink(false, std::max(minScale, OneLineMinScale));
    if (!keepsItsLines) shrink(format.wraps, minScale);

    const float size = layout.fontSize;
    const Vec2 align = PointOf(format.alignment);
    if (align.x == PointOf(Alignment::Center).x) broken = paragraphs.Balanced(std::move(broken));
    float lineTop = box.max.y - (box.Height() - broken.size.y * size) * (1 - align.y);
    for (const Paragraphs::Line& line : broken.lines) {
        lineTop -= line.scale * LineHeight * size;
        Vec2 pen(box.min.x + (box.Width() - line.width * size) * align.x, lineTop + line.scale * BaselineHeight * size);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (IsInvisible(text.characters[i])) continue;
            layout.glyphs.push_back({paragraphs.GlyphAt(i), i, pen, size * text.styles[i].scale});
            pen.x += paragraphs.AdvanceAt(i) * size;
        }
    }
    layout.lineCount = static_cast<int>(broken.lines.size());
    return layout;
}

} // namespace velmora
