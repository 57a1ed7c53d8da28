#pragma once

#include "engine/core/PerRun.h"

#include <vector>

namespace velmora {

class SpriteDepthSorter;

/// Keeps the registered `SpriteDepthSorter`s. Floors get their orders as they register; the other sprites only when
/// somebody runs the sort pass.
class SpriteDepthSorterManager {
public:
    using Sprites = std::vector<SpriteDepthSorter*>;

    static SpriteDepthSorterManager& Instance() { return PerRun<SpriteDepthSorterManager>(); }

    void RegisterSprite(SpriteDepthSorter& sprite);
    void UnregisterSprite(SpriteDepthSorter& sprite);

    void SetDirty() { _isDirty = true; }
    void UpdateIfDirty();
    /// Numbers the visible static and movable sprites so that each follows those behind it.
    void UpdateSorting();
    const Sprites& SortedSprites() const { return _sortedSprites; }

private:
    Sprites& ListOf(const SpriteDepthSorter& sprite);
    void PlaceFloor();
    void LinkStatic(SpriteDepthSorter& sprite);
    Sprites VisibleSprites();

    // A sprite unregisters when it is disabled, which is always before it is destroyed.
    Sprites _floorSprites, _staticSprites, _movableSprites, _sortedSprites;
    bool _isDirty = false;
};

} // namespace velmora
