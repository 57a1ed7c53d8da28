#pragma once

#include "content_build/art/Bitmap.h"
#include "content_build/art/Drawing.h"

#include <span>

namespace velmora {

constexpr int AtlasPageSize = 2048;
/// Sprites lie on multiples of this, with as many edge pixels repeated around them, so that two mip levels stay clean.
constexpr int AtlasGutter = 4;

/// A corner of a sprite's outline, in pixels from its top left.
struct OutlinePoint {
    double x = 0, y = 0;
};

/// The pixels of a drawing or of one of its outlined forms.
struct RenderedSprite {
    Drawing drawing;
    Bitmap bitmap;
    /// Around the pixels that are not transparent, clockwise on the picture; empty when every pixel is.
    std::vector<OutlinePoint> outline;
};

/// The smallest rectangle around the pixels that are not transparent, with its corners cut along the slopes of the
/// floor's diamond where the pixels leave them clear. It keeps a margin, so that filtering samples nothing but
/// transparent pixels outside it.
std::vector<OutlinePoint> OutlineOf(const Bitmap& bitmap);

/// The names of the sprites that the drawing becomes.
std::vector<std::string> SpriteNames(const Drawing& drawing);

/// Renders every sprite of the files, in parallel, and returns them in the files' order.
std::vector<RenderedSprite> RenderSprites(std::span<const std::filesystem::path> files,
                                          const std::filesystem::path& paletteFolder);

} // namespace velmora
