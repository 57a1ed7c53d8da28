/*
 * Turns queued floor cells into painted tiles, shadow, walls and path graph updates. Requests
 * gather in a queue, one update paints them and marks the walls dirty, and the next clears and
 * rebuilds all walls from the whole floor map. Callbacks move along with their cells, from waiting
 * for paint to waiting for walls. The path graph follows after a delay, and the walls are compared
 * with the previous rebuild so that only new ones are reported.
 */
#include "game/stage/AutoStageWallBuilder.h"

#include "engine/path/PathGrid.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/ResourceService.h"
#include "game/stage/OutsideWall.h"

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr float FirstScanDelay = 1;
constexpr float GraphUpdateDelay = 0.3F;
constexpr std::array<Vec2Int, 2> Steps{{{1, 0}, {0, 1}}};

void UpdateGraphOver(const Collider& collider) {
    if (const auto grid = PathGrid::Active()) grid->UpdateGraph(collider.Bounds());
}

} // namespace

VELMORA_COMPONENT(AutoStageWallBuilder);

void AutoStageWallBuilder::UpdateTilesToFloor(std::span<const Vec2Int> cellPositions, bool isOutdoor,
                                              OnChanged onChanged) {
    _pendingCells.insert(_pendingCells.end(), cellPositions.begin(), cellPositions.end());
    // Resizing fills only the added entries, so cells queued earlier keep their own tile. With 3
    // indoor cells pending, 2 outdoor ones grow the list to 5 and set just the last two.
    _pendingTiles.resize(_pendingCells.size(), isOutdoor ? transparentTile : floorTile);
    if (onChanged) _waitingForPaint.push_back(std::move(onChanged));
}

std::vector<Vec2Int> AutoStageWallBuilder::GetFloorCellPositions(const Ref<Tilemap>& tilemap) const {
    if (!tilemap) return {};
    std::vector<Vec2Int> cells = tilemap->Cells();
    // The way through world space lets the two maps differ in origin.
    for (Vec2Int& cell : cells) cell = floorTilemap->WorldToCell(tilemap->CellCenterToWorld(cell));
    return cells;
}

void AutoStageWallBuilder::OnStart() {
    StartRoutine(LateAStarPathScan());
    UpdateShadow(floorTilemap->Cells());
}

void AutoStageWallBuilder::OnUpdate() {
    // A rebuild goes before painting, so cells queued while the walls are dirty wait one more
    // update.
    if (std::exchange(_isDirty, false))
        Rebuild();
    else if (!_pendingCells.empty())
        Paint();
}

void AutoStageWallBuilder::Paint() {
    floorTilemap->SetTiles(_pendingCells, _pendingTiles);
    UpdateShadow(_pendingCells);
    _pendingCells.clear();
    _pendingTiles.clear();
    // Overwriting loses no callback: painting happens only when no rebuild is due, and each
    // rebuild empties this list.
    _waitingForWalls = std::exchange(_waitingForPaint, {});
    _isDirty = true;
}

void AutoStageWallBuilder::UpdateShadow(std::span<const Vec2Int> cells) {
    std::vector<Vec2Int> indoors;
    for (const Vec2Int cell : cells)
        if (floorTilemap->GetTile(cell) != transparentTile) indoors.push_back(cell);
    shadowTilemap->SetTiles(indoors, shadowFillTile);
}

void AutoStageWallBuilder::Rebuild() {
    Clear();
    const std::vector<Vec2Int> floor = floorTilemap->Cells();
    BuildNearColliders(floor);
    WallGroups leftTop = BuildWalls(floor, _leftTop);
    WallGroups rightTop = BuildWalls(floor, _rightTop);

    // The callbacks must run before the next line, which moves the groups into the routine.
    for (const OnChanged& onChanged : std::exchange(_waitingForWalls, {})) onChanged(rightTop, leftTop);
    StartRoutine(LateAStarScan(std::move(rightTop), std::move(leftTop)));
}

void AutoStageWallBuilder::Clear() {
    wallTilemap->ClearAllTiles();
    while (wallRoot->ChildCount() > 0) wallRoot->Child(wallRoot->ChildCount() - 1).Destroy();
}

// Blocks the sides towards lower x and y, where no wall is built. A lone floor cell (0, 0) gets
// edge tiles at (-1, 0) and (0, -1).
void AutoStageWallBuilder::BuildNearColliders(std::span<const Vec2Int> floor) {
    std::vector<Vec2Int> edge;
    for (const Vec2Int cell : floor)
        for (const Vec2Int step : Steps)
            if (!floorTilemap->HasTile(cell - step)) edge.push_back(cell - step);
    wallTilemap->SetTiles(edge, wallTile);
    UpdateGraphOver(*wallTilemap->GetComponent<Collider>());
}

AutoStageWallBuilder::WallGroups AutoStageWallBuilder::BuildWalls(std::span<const Vec2Int> floor, Side& side) {
    WallGroups lines;
    for (const Vec2Int cell : floor)
        if (!floorTilemap->HasTile(cell + Steps[side.axis]))
            lines[cell[side.axis] + 1].push_back(SpawnWall(cell, side.axis));

    const auto before = std::exchange(side.cells, {});
    for (auto& [key, line] : lines) {
        GroupLine(key, line, 1 - side.axis);
        // Every position is recorded for the next rebuild, and walls that stood there before leave
        // the result but stay in the scene. This comes after the grouping, which needs the full
        // line to find gaps and drawing order.
        std::erase_if(line, [&](const Ref<OutsideWall>& wall) {
            return before.contains(*side.cells.emplace(wall->CellPosition.x, wall->CellPosition.y).first);
        });
    }
    return lines;
}

Ref<OutsideWall> AutoStageWallBuilder::SpawnWall(Vec2Int floorCell, int axis) {
    const bool isOutdoor = floorTilemap->GetTile(floorCell) == transparentTile;
    const Vec2Int cell = floorCell + Steps[axis];
    const auto wall = ResourceService::Instantiate<OutsideWall>(
        isOutdoor ? transparentWallPrefab : wallPrefab, Vec3(floorTilemap->CellToWorld(cell), 0), Vec3(0), wallRoot);
    wall->SetFlip(axis == 0);
    // The joint shows only where the floor cell is open on its other far side too, which makes it
    // an outer corner.
    wall->SetEnableJoint(!floorTilemap->HasTile(floorCell + Steps[1 - axis]));
    wall->CellPosition = cell;
    return wall;
}

void AutoStageWallBuilder::GroupLine(int key, std::vector<Ref<OutsideWall>>& line, int along) {
    const auto place = [along](const Ref<OutsideWall>& wall) { return wall->CellPosition[along]; };
    std::ranges::stable_sort(line, {}, place);

    SceneObject* group = nullptr;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A gap starts a new group: places 2, 3 and 5 give one group for 2 and 3 and another for
        // 5. This relies on the sort above.
        if (i == 0 || place(line[i]) - place(line[i - 1]) > 1)
            group = &wallRoot->CreateChild(fmt::format("Group ({})", key));
        line[i]->Object().SetParent(group);
        // The nearest piece is drawn over those after it.
        line[i]->WallModel().SetSortingOrder(static_cast<int>(line.size() - i));
    }
}

Routine AutoStageWallBuilder::LateAStarPathScan() {
    co_await WaitForSeconds(FirstScanDelay);
    if (const auto grid = PathGrid::Active()) grid->Scan();
    _isInit = true;
}

Routine AutoStageWallBuilder::LateAStarScan(WallGroups rightTop, WallGroups leftTop) {
    co_await WaitForSeconds(GraphUpdateDelay);
    // Before the first full scan there is no need for partial updates, as that scan comes later
    // and takes in the walls standing by then.
    if (!_isInit) co_return;

    for (const WallGroups* groups : {&rightTop, &leftTop})
        for (const auto& [key, line] : *groups)
            for (const auto& wall : line)
                if (wall) UpdateGraphOver(wall->GetCollider());
}

} // namespace velmora
