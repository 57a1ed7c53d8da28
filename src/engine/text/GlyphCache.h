#pragma once

#include "engine/scene/Asset.h"
#include "engine/text/Fonts.h"

#include <map>

namespace velmora {

class Texture;

/// The pictures of the glyphs drawn so far, packed on a texture page. A full page is let go and a new one begun; the
/// old one lives on for as long as a text still shows its pictures.
class GlyphCache {
public:
    struct Picture {
        /// Null for a glyph without ink.
        Asset<Texture> page;
        Rect uv;
        /// Around the pen, in shares of the font size.
        Rect bounds;
    };

    static GlyphCache& Instance() { return PerRun<GlyphCache>(); }

    /// The size at which to draw a glyph that covers so many screen pixels. There are few, so that texts share them.
    static int PixelSizeFor(float screenPixels);

    /// `stroke` widens the shape by that share of the font size.
    Picture Find(const Glyph& glyph, int pixelSize, float stroke);

private:
    Picture Add(const GlyphBitmap& bitmap, int pixelSize);
    Vec2Int Reserve(Vec2Int size);

    std::map<std::tuple<std::uint32_t, std::uint32_t, int, float>, Picture> _pictures;
    std::shared_ptr<Texture> _page;
    Vec2Int _cursor{0};
    int _rowHeight = 0;
};

} // namespace velmora
