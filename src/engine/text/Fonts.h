#pragma once

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

/// Whose forms the characters take that Japanese, Korean and Chinese share.
enum class FallbackFace { Japanese, Korean, TraditionalChinese };

/// A character's shape in one of the faces.
struct Glyph {
    std::uint32_t face = 0;
    /// 0 when no face has the character.
    std::uint32_t index = 0;
    /// How far the pen moves, as a share of the font size.
    float advance = 0;
};

/// A glyph's coverage, a byte for each pixel, rows from the top.
struct GlyphBitmap {
    Vec2Int size{0};
    /// Of the top left corner, from the pen on the baseline.
    Vec2Int offset{0};
    std::vector<std::uint8_t> coverage;
};

/// The game's typeface, and the one that stands in for the characters that it lacks.
class Fonts {
public:
    static Fonts& Instance() { return PerRun<Fonts>(); }

    Fonts();
    ~Fonts();

    FallbackFace Fallback() const { return _fallback; }
    /// Every text on show follows by itself.
    void SetFallback(FallbackFace face) { _fallback = face; }

    Glyph Find(char32_t character);

    /// With a stroke, the shape grown by that many pixels on every side.
    GlyphBitmap Rasterize(const Glyph& glyph, int pixelSize, float stroke);

private:
    struct Library;

    std::unique_ptr<Library> _library;
    FallbackFace _fallback = FallbackFace::Japanese;
};

} // namespace velmora
