#pragma once

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

#include <boost/describe.hpp>

namespace velmora {

/// Where a smaller thing sits in a larger one.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 PointOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

struct TextFormat {
    float fontSize = 28;
    /// A text too large for its box shrinks, down to this share of the font size.
    float minScale = 1;
    bool wraps = true;
    Alignment alignment = Alignment::Center;
    /// A text that wraps first shrinks to stay on its lines, though not below `OneLineMinScale`, and wraps only when
    /// that is not enough: a short label reads better smaller than broken.
    bool shrinksBeforeWrapping = false;
};

/// The characters of a text, broken into lines and placed in a box.
struct TextLayout {
    struct PlacedGlyph {
        Glyph glyph;
        /// An index into the text's characters.
        std::size_t character = 0;
        /// On the baseline.
        Vec2 pen{0};
        float fontSize = 0;

        /// The part of its line that the glyph takes up.
        Rect Cell() const;
    };

    /// How far a text that shrinks before wrapping may shrink to keep its lines.
    static constexpr float OneLineMinScale = 0.75F;

    static TextLayout Arrange(const RichText& text, const TextFormat& format, const Rect& box);

    /// The size of the text at `fontSize`, with lines no longer than `maxWidth`.
    static Vec2 Measure(const RichText& text, float fontSize, float maxWidth = INFINITY);

    /// Line ends, and the spaces before them, are left out.
    std::vector<PlacedGlyph> glyphs;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// False when even the smallest size spills out of the box or splits a word.
    bool fits = true;
};

} // namespace velmora
