/*
 * Finds which boxes are in front of which by comparing only boxes that share a grid cell. The
 * geometry is copied first, then the grid is built from the copies, then each box's backs are
 * searched for, possibly on several threads, and last the results are written into the objects on
 * the calling thread. The steps must keep this order, since each reads the arrays filled by the
 * one before. Indices in the grid and in the backs refer to the copied boxes, not to the caller's
 * list.
 */
#include "draw_order/IsometricParallelJobSorter.h"

#include "draw_order/IsometricObject.h"
#include "engine/core/Jobs.h"

#include <numeric>

namespace velmora {
namespace {

/// Fewer boxes are tested sooner than other threads wake.
constexpr std::size_t BoxesPerJob = 1000;

} // namespace

void IsometricParallelJobSorter::TopologySort(Objects objects, std::vector<IsometricObject*>& roots) {
    CopyBoxes(objects);
    // BuildGrid reads the first box and divides by the number of boxes, so it needs at least one.
    if (_boxes.empty()) return;

    BuildGrid();
    _backs.resize(_boxes.size());
    // A job writes only the backs of its own indices, and the boxes and grid stay unchanged
    // meanwhile, so no lock is needed.
    ParallelFor(_boxes.size(), BoxesPerJob, [this](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) FindBacks(index);
    });

    // Linking also writes to the other object's fronts, which two jobs could do at once, so it
    // stays out of them.
    for (std::size_t index = 0; index < _objects.size(); ++index) {
        IsometricObject& object = *_objects[index];
        for (const std::uint32_t back : _backs[index]) {
            object.Backs.emplace_back(_objects[back]);
            _objects[back]->Fronts.emplace_back(object);
        }
        if (object.Backs.empty()) roots.push_back(&object);
    }
}

void IsometricParallelJobSorter::CopyBoxes(Objects objects) {
    _objects.clear();
    _boxes.clear();
    for (IsometricObject* object : objects) {
        // Cleared before the active test, so that an inactive object does not keep relations from
        // an earlier sort.
        object->Fronts.clear();
        object->Backs.clear();
        if (!object->Object().IsActive()) continue;
        _objects.push_back(object);
        _boxes.push_back({IsometricMath::GetPolygonBounds(object->Corners()), object->Floors(), object->Corners()});
    }
}

Vec2Int IsometricParallelJobSorter::CellAt(Vec2 point) const {
    // In this order a point that is not a number lands in the first cell.
    const Vec2 cell = (point - _gridOrigin) * _cellsPerUnit;
    // The far edge of the scene would fall one past the last cell; with 5 columns it gives 5,
    // which is brought back to 4.
    const Vec2 last = _gridSize - 1;
    return {std::min(std::max(0.0F, cell.x), last.x), std::min(std::max(0.0F, cell.y), last.y)};
}

template <class Visit>
void IsometricParallelJobSorter::ForEachCell(const Rect& bounds, Visit visit) const {
    const Vec2Int low = CellAt(bounds.min);
    const Vec2Int high = CellAt(bounds.max);
    // Both ends are included, and cells are numbered row by row: in a grid 5 wide, cell (2, 1) is
    // number 7.
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) visit(Vec2Int(x, y), y * _gridSize.x + x);
}

void IsometricParallelJobSorter::BuildGrid() {
    Rect all = _boxes.front().bounds;
    Vec2 sizeSum(0);
    for (const Box& box : _boxes) {
        all = all.Including(box.bounds);
        sizeSum += box.bounds.Size();
    }

    // A cell is about as large as the average box, but a sparse scene gets no more than a few cells per box.
    const auto count = static_cast<float>(_boxes.size());
    const Vec2 extent = glm::max(all.Size(), 1e-3F);
    // For 100 boxes averaging 2 by 1 in a scene of 40 by 10, this wants 20 by 10 cells, and the
    // limit per side is 2 * 10 = 20. The lower bounds of 1e-3 keep flat scenes and boxes without
    // size from dividing by zero.
    const Vec2 wanted = extent / glm::max(sizeSum / count, 1e-3F);
    const float most = 2 * std::sqrt(count);
    _gridSize = {std::min(std::max(1.0F, wanted.x), most), std::min(std::max(1.0F, wanted.y), most)};
    _gridOrigin = all.min;
    _cellsPerUnit = Vec2(_gridSize) / extent;

    // Counts of 2, 0 and 1 with the spare last entry sum to 2, 2, 3, 3, the ends of the cells.
    // Filling steps each end back to its start, leaving 0, 2, 2, 3. The spare entry gives the last
    // cell its end.
    _cellStarts.assign(_gridSize.x * _gridSize.y + 1, 0);
    for (const Box& box : _boxes) ForEachCell(box.bounds, [&](Vec2Int, int cell) { ++_cellStarts[cell]; });
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    _cellBoxes.resize(_cellStarts.back());
    for (std::uint32_t index = 0; index < _boxes.size(); ++index)
        ForEachCell(_boxes[index].bounds, [&](Vec2Int, int cell) { _cellBoxes[--_cellStarts[cell]] = index; });
}

void IsometricParallelJobSorter::FindBacks(std::size_t index) {
    const Box& box = _boxes[index];
    std::vector<std::uint32_t>& backs = _backs[index];
    backs.clear();

    ForEachCell(box.bounds, [&](Vec2Int place, int cell) {
        for (std::uint32_t slot = _cellStarts[cell]; slot < _cellStarts[cell + 1]; ++slot) {
            const std::uint32_t otherIndex = _cellBoxes[slot];
            const Box& other = _boxes[otherIndex];
            if (otherIndex == index || !IsometricMath::IsAABBOverlap(box.bounds, other.bounds)) continue;
            // A pair may share several cells; it counts in the one where its overlap begins.
            if (CellAt(glm::max(box.bounds.min, other.bounds.min)) != place) continue;
            if (IsometricMath::IsInFrontOf(box.floor, other.floor) &&
                IsometricMath::IsPolygonsOverlap(box.outline, other.outline))
                backs.push_back(otherIndex);
        }
    });
    // Matches arrive in the order of the cells, so sorting makes the list independent of the
    // grid's layout.
    std::ranges::sort(backs);
}

} // namespace velmora
