#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <map>
#include <set>

namespace velmora {

class OutsideWall;
class Template;
class Tilemap;
struct Tile;

/// Gathers the floor of the open rooms and corridors in one tile map, and derives what bounds it: walls on the far
/// edges, colliders on the near ones, and the slab beneath. Cells queued in one frame are painted in the next update
/// and walled in the one after.
class AutoStageWallBuilder final : public Component {
public:
    /// The walls that stand on one line of the grid, by that line: x for right-top walls, y for left-top ones.
    using WallGroups = std::map<int, std::vector<Ref<OutsideWall>>>;
    using OnChanged = std::function<void(const WallGroups& rightTop, const WallGroups& leftTop)>;

    /// `onChanged` is called once, after the next rebuild, with the walls that are new in it.
    void UpdateTilesToFloor(std::span<const Vec2Int> cellPositions, bool isOutdoor, OnChanged onChanged = {});

    /// The cells of the stage's floor that lie under another map's tiles; none for no map.
    std::vector<Vec2Int> GetFloorCellPositions(const Ref<Tilemap>& tilemap) const;

    const Tilemap& FloorTilemap() const { return *floorTilemap; }

    /// Builds the walls anew in the next update, as a change of the floor would.
    void RequestRebuild() { _isDirty = true; }

protected:
    void OnStart() override;

private:
    /// The walls that face one way.
    struct Side {
        /// The axis along which a wall stands beyond its floor cell.
        int axis;
        /// Where the last rebuild put them.
        std::set<std::pair<int, int>> cells;
    };

    void OnUpdate() override;

    void Paint();
    void UpdateShadow(std::span<const Vec2Int> cells);
    void Rebuild();
    void Clear();
    void BuildNearColliders(std::span<const Vec2Int> floor);
    /// Gives the walls that did not stand there before.
    WallGroups BuildWalls(std::span<const Vec2Int> floor, Side& side);
    Ref<OutsideWall> SpawnWall(Vec2Int floorCell, int axis);
    void GroupLine(int key, std::vector<Ref<OutsideWall>>& line, int along);

    Routine LateAStarPathScan();
    Routine LateAStarScan(WallGroups rightTop, WallGroups leftTop);

    Ref<Tilemap> floorTilemap;
    Asset<Tile> floorTile;
    Ref<Tilemap> wallTilemap;
    Asset<Tile> wallTile;
    Ref<SceneObject> wallRoot;
    Asset<Template> wallPrefab;
    /// The fence beside outdoor floor.
    Asset<Template> transparentWallPrefab;
    Ref<Tilemap> shadowTilemap;
    Asset<Tile> shadowFillTile;
    /// Outdoor floor, which has no slab.
    Asset<Tile> transparentTile;

    std::vector<Asset<Tile>> _pendingTiles;
    std::vector<Vec2Int> _pendingCells;
    /// Those who wait for their cells to be painted, and those whose cells are painted and wait for the walls.
    std::vector<OnChanged> _waitingForPaint, _waitingForWalls;
    Side _rightTop{0}, _leftTop{1};
    bool _isDirty = false;
    bool _isInit = false;

    BOOST_DESCRIBE_CLASS(AutoStageWallBuilder, (Component), (), (),
                         (floorTilemap, floorTile, wallTilemap, wallTile, wallRoot, wallPrefab, transparentWallPrefab,
                          shadowTilemap, shadowFillTile, transparentTile))
};

} // namespace velmora
