#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <boost/describe.hpp>

#include <vector>

namespace velmora {

/// How a tile with several sprites chooses one: in turn, as on a checkerboard, or as if at random.
BOOST_DEFINE_ENUM_CLASS(TilePattern, Alternating, Scattered)

/// What a cell of a tile map holds. Its sprite's pivot stands on the middle of the cell.
struct Tile {
    /// None for a tile that is never seen.
    std::vector<Asset<Sprite>> sprites;
    TilePattern pattern = TilePattern::Alternating;
    Color color;

    /// Null when it has none.
    const Sprite* SpriteAt(Vec2Int cell) const;

    /// The address is a settings asset's, or just the addresses of alternating sprites with spaces between them.
    static Asset<Tile> LoadAsset(AssetStore& store, std::string_view address);
};
BOOST_DESCRIBE_STRUCT(Tile, (), (sprites, pattern, color))

} // namespace velmora
