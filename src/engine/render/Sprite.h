#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

#include <string>
#include <vector>

namespace velmora {

class AssetStore;
class Texture;

/// One drawing in an atlas. Its address is "Atlas[name]".
struct Sprite {
    /// Drawings and the canvas share one unit, of which a world unit has this many.
    static constexpr float CanvasUnitsPerWorldUnit = 100;

    std::string name;
    Asset<Texture> texture;
    Rect uv;
    /// In canvas units.
    Vec2 size{0};
    /// From the bottom left (0, 0) to the top right (1, 1).
    Vec2 pivot{0.5F};
    /// The left, bottom, right and top edges that nine-slicing does not stretch, in canvas units.
    Vec4 border{0};
    /// Around the part of the sprite that is not transparent, from the bottom left (0, 0) to the top right (1, 1);
    /// empty when none of it shows. Drawing only this leaves the same picture with fewer pixels to blend.
    std::vector<Vec2> outline{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    /// In world units around the pivot.
    Rect Bounds() const {
        const Vec2 worldSize = size / CanvasUnitsPerWorldUnit;
        return {-pivot * worldSize, (1.0F - pivot) * worldSize};
    }

    static Asset<Sprite> LoadAsset(AssetStore& store, std::string_view address);

    /// Asks for the pages of one group of an atlas to be brought to the device ahead of their first drawing; see
    /// `Texture::Preload`. Throws for an unknown atlas or group.
    static void PreloadGroup(AssetStore& store, std::string_view atlas, std::string_view group);
};

} // namespace velmora
