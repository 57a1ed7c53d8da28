#pragma once

#include "draw_order/IsometricMath.h"
#include "draw_order/IsometricSorter.h"

namespace velmora {

/// Finds the same relations as the default sorter, but tests only the boxes that share a cell of a grid, and on all
/// cores when there are many. The result does not depend on the threads' timing.
class IsometricParallelJobSorter final : public IsometricTopologySorter {
private:
    /// A copy of an object's geometry, so that the tests touch no object.
    struct Box {
        Rect bounds;
        Vector2Corners4 floor;
        Vector2Corners6 outline;
    };

    void TopologySort(Objects objects, std::vector<IsometricObject*>& roots) override;
    void CopyBoxes(Objects objects);
    void BuildGrid();
    Vec2Int CellAt(Vec2 point) const;
    template <class Visit>
    void ForEachCell(const Rect& bounds, Visit visit) const;
    void FindBacks(std::size_t index);

    std::vector<IsometricObject*> _objects;
    std::vector<Box> _boxes;
    /// For each box, the boxes that it is in front of, ascending.
    std::vector<std::vector<std::uint32_t>> _backs;

    Vec2 _gridOrigin{0};
    Vec2 _cellsPerUnit{1};
    Vec2Int _gridSize{1};
    /// Cell c holds the boxes from `_cellBoxes[_cellStarts[c]]` up to the next cell's start.
    std::vector<std::uint32_t> _cellStarts;
    std::vector<std::uint32_t> _cellBoxes;
};

} // namespace velmora
