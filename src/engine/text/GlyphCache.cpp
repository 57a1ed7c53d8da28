#include "engine/text/GlyphCache.h"

#include "engine/render/Texture.h"

namespace velmora {
namespace {

/// Glyphs land between pixels, and stay crisp there when their pictures are somewhat finer than the screen.
constexpr float Oversampling = 1.35F;
constexpr float SizesPerDoubling = 3;
constexpr float MinPixelSize = 8;
constexpr float MaxPixelSize = 256;
/// Clear pixels around a picture, into which its edge is filtered.
constexpr int Border = 1;

} // namespace

int GlyphCache::PixelSizeFor(float screenPixels) {
    const float wanted = std::clamp(screenPixels * Oversampling, MinPixelSize, MaxPixelSize);
    return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * SizesPerDoubling) / SizesPerDoubling));
}

GlyphCache::Picture GlyphCache::Find(const Glyph& glyph, int pixelSize, float stroke) {
    const std::tuple key(glyph.face, glyph.index, pixelSize, stroke);
    if (const auto found = _pictures.find(key); found != _pictures.end()) return found->second;

    const GlyphBitmap bitmap = Fonts::Instance().Rasterize(glyph, pixelSize, stroke * static_cast<float>(pixelSize));
    Picture picture = bitmap.coverage.empty() ? Picture{} : Add(bitmap, pixelSize);
    _pictures.emplace(key, picture);
    return picture;
}

GlyphCache::Picture GlyphCache::Add(const GlyphBitmap& bitmap, int pixelSize) {
    // The page keeps no copy, so each picture takes even places and sizes: then its half-size pixels are its own.
    const Vec2Int framed = bitmap.size + 2 * Border;
    Bitmap white((framed + 1) / 2 * 2);
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = 0; x < bitmap.size.x; ++x) std::fill_n(white.At(x + Border, y + Border), 4, *coverage++);

    const Vec2Int place = Reserve(white.size);
    _page->Write(place, white);

    const Vec2 bottomLeft = bitmap.offset - Vec2Int(0, bitmap.size.y) - Border;
    const auto em = static_cast<float>(pixelSize);
    return {_page, _page->UvOf(place, framed), {bottomLeft / em, (bottomLeft + Vec2(framed)) / em}};
}

Vec2Int GlyphCache::Reserve(Vec2Int size) {
    if (_cursor.x + size.x > Texture::PageSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (!_page || _cursor.y + size.y > Texture::PageSize) {
        _page = std::make_shared<Texture>(Vec2Int(Texture::PageSize), Texture::Copy::None);
        _pictures.clear();
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, _cursor + Vec2Int(size.x, 0));
}

} // namespace velmora
