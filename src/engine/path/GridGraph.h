#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

/// A rectangle of square nodes, each walkable or not. Node (x, y) covers the points from (x, y) to (x + 1, y + 1).
/// A step goes to any of the eight neighbours, but never past a blocked corner.
class GridGraph {
public:
    /// Every node starts blocked.
    explicit GridGraph(Vec2Int size = {0, 0});

    static Vec2Int NodeAt(Vec2 point) { return Vec2Int(glm::floor(point)); }
    static Vec2 CenterOf(Vec2Int node) { return Vec2(node) + 0.5F; }

    Vec2Int Size() const { return _size; }
    bool Contains(Vec2Int node) const { return node.x >= 0 && node.y >= 0 && node.x < _size.x && node.y < _size.y; }
    bool IsWalkable(Vec2Int node) const { return Contains(node) && _walkable[IndexOf(node)]; }

    /// Tells whether that changed the node.
    bool SetWalkable(Vec2Int node, bool isWalkable);

    /// Two nodes have a path between them exactly when they lie in the same region. Blocked nodes lie in region 0.
    int RegionOf(Vec2Int node) const;
    int RegionSize(int region) const;

    /// The walkable node whose centre is nearest to the point, out of one region or out of all.
    std::optional<Vec2Int> Nearest(Vec2 point, std::optional<int> region = {}) const;

    /// True when the straight line touches no blocked node, not even at a corner.
    bool IsClear(Vec2 from, Vec2 to) const;

private:
    friend class GridSearch;

    // The nodes are stored inside a blocked border, so that a search needs no bounds checks.
    int Stride() const { return _size.x + 2; }
    int IndexOf(Vec2Int node) const { return (node.y + 1) * Stride() + node.x + 1; }
    Vec2Int NodeOf(int index) const { return {index % Stride() - 1, index / Stride() - 1}; }

    void LabelRegions() const;

    Vec2Int _size;
    std::vector<std::uint8_t> _walkable;
    mutable std::vector<int> _regions;
    /// Empty while the regions are out of date.
    mutable std::vector<int> _regionSizes;
};

} // namespace velmora
