#pragma once

#include "content_build/art/Bitmap.h"
#include "content_build/art/Drawing.h"

#include <span>

namespace velmora {

constexpr int AtlasPageSize = 2048;
/// Sprites lie on multiples of this, with as many edge pixels repeated around them, so that two mip levels stay clean.
constexpr int AtlasGutter = 4;

/// The pixels of a drawing or of one of its outlined forms.
struct RenderedSprite {
    Drawing drawing;
    Bitmap bitmap;
};

/// The names of the sprites that the drawing becomes.
std::vector<std::string> SpriteNames(const Drawing& drawing);

/// Renders every sprite of the files, in parallel, and returns them in the files' order.
std::vector<RenderedSprite> RenderSprites(std::span<const std::filesystem::path> files,
                                          const std::filesystem::path& paletteFolder);

} // namespace velmora
