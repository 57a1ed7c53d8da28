/*
 * Picks a tile's sprite from the cell's coordinates alone, so a map need not store the choice, and
 * builds tiles from their addresses.
 */
#include "engine/render/Tile.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"

#include <sstream>

namespace velmora {

VELMORA_ASSET(Tile);

const Sprite* Tile::SpriteAt(Vec2Int cell) const {
    if (sprites.size() < 2) return sprites.empty() ? nullptr : sprites.front().get();
    // Signed, so that negative cells work: with 2 sprites, cell (-1, 0) leaves -1, and adding 2
    // makes it index 1.
    const auto count = std::ssize(sprites);
    if (pattern == TilePattern::Alternating)
        return sprites[((std::int64_t{cell.x} + cell.y) % count + count) % count].get();
    return sprites[RandomSource(std::bit_cast<std::uint64_t>(std::array{cell.x, cell.y})).NextBits() % count].get();
}

Asset<Tile> Tile::LoadAsset(AssetStore& store, std::string_view address) {
    // A closing bracket marks a list of sprite addresses.
    if (!address.ends_with(']')) return LoadDescribedAsset<Tile>(store, address);

    const auto tile = std::make_shared<Tile>();
    std::istringstream words{std::string(address)};
    for (std::string sprite; words >> sprite;) tile->sprites.push_back(store.Load<Sprite>(sprite));
    return tile;
}

} // namespace velmora
