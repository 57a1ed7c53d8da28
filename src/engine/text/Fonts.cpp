/*
 * Looks characters up in font faces and renders their glyphs with FreeType. Find asks the main
 * face first and then the chosen fallback, and the Glyph it returns carries the face number and
 * index that Rasterize needs to load the same shape. Both go through one Library, which opens a
 * face on first use and remembers lookups for each face separately, so a change of fallback leaves
 * no stale entries.
 */
#include "engine/text/Fonts.h"

#include "engine/scene/AssetStore.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fmt/format.h>

#include <array>
#include <unordered_map>

namespace velmora {
namespace {

struct FaceSource {
    const char* file;
    FT_Long indexInFile;
};

/// The main face, then the fallbacks in the order of `FallbackFace`.
constexpr std::array<FaceSource, 4> FaceSources{
    {{"fonts/main", 0}, {"fonts/fallback", 0}, {"fonts/fallback", 1}, {"fonts/fallback", 3}}};
constexpr std::uint32_t MainFace = 0;
// FreeType's stroker takes its radius in 26.6 fixed point, so a stroke of 1.5 pixels is passed as
// 96.
constexpr float SubpixelsPerPixel = 64;

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// Runs one of FreeType's calls that replace a glyph with a new one.
bool Convert(OwnedGlyph& glyph, auto convert) {
    FT_Glyph converted = glyph.get();
    if (convert(&converted) != 0) return false;
    // The calls are told not to destroy their input, so the old glyph is freed here. When FreeType
    // hands the same glyph back, a reset would free the one still in use.
    if (converted != glyph.get()) glyph.reset(converted);
    return true;
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{.size = Vec2Int(source.width, source.rows), .offset = {glyph.left, glyph.top}};
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        // Rows in FreeType's buffer lie a pitch apart, which can be more than the width. Copying
        // row by row drops that padding.
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
    }
    return bitmap;
}

} // namespace

struct Fonts::Library {
    Library() {
        if (FT_Init_FreeType(&handle) != 0 || FT_Stroker_New(handle, &stroker) != 0)
            throw std::runtime_error("FreeType could not be started");
    }

    ~Library() {
        // The stroker was made from the library and goes before it. FT_Done_FreeType then closes
        // the opened faces too.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    FT_Face Face(std::uint32_t number) {
        if (!faces[number]) {
            const auto file = Assets().PathOf(FaceSources[number].file);
            if (FT_New_Face(handle, file.c_str(), FaceSources[number].indexInFile, &faces[number]) != 0)
                throw std::runtime_error(fmt::format("The font {} could not be opened", file.string()));
        }
        return faces[number];
    }

    Glyph FindIn(std::uint32_t number, char32_t character) {
        // Opened before the entry is added, so a face that fails to open leaves no empty glyph in
        // the map.
        FT_Face face = Face(number);
        const auto [entry, isNew] = glyphs[number].try_emplace(character);
        if (isNew) {
            const FT_UInt index = FT_Get_Char_Index(face, character);
            FT_Fixed advance = 0;
            // Unscaled advances come in font units: 600 in a face of 1000 units per em becomes
            // 0.6, which holds for every size.
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
            entry->second = {number, index, static_cast<float>(advance) / static_cast<float>(face->units_per_EM)};
        }
        return entry->second;
    }

    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, FaceSources.size()> faces{};
    std::array<std::unordered_map<char32_t, Glyph>, FaceSources.size()> glyphs;
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character) {
    const Glyph main = _library->FindIn(MainFace, character);
    // The fallbacks follow the main face, so Korean, with the value 1, is face 2. If that face
    // lacks the character too, its glyph 0 is returned.
    return main.index != 0 ? main : _library->FindIn(1 + static_cast<std::uint32_t>(_fallback), character);
}

GlyphBitmap Fonts::Rasterize(const Glyph& glyph, int pixelSize, float stroke) {
    FT_Face face = _library->Face(glyph.face);
    FT_Glyph loaded = nullptr;
    // The size is a state of the shared face, so it is set on every call; a width of 0 means the
    // same as the height. Embedded bitmaps are skipped because the stroker works only on outlines.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &loaded) != 0)
        return {};

    OwnedGlyph shape(loaded, FT_Done_Glyph);
    if (stroke > 0) {
        FT_Stroker_Set(_library->stroker, std::lround(stroke * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        Convert(shape, [&](FT_Glyph* g) { return FT_Glyph_StrokeBorder(g, _library->stroker, false, false); });
    }
    if (!Convert(shape, [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, false); }))
        return {};
    // The conversion above made this a bitmap glyph, whose record begins with the plain glyph's,
    // so the cast holds.
    return CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape.get()));
}

} // namespace velmora
