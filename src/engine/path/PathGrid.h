#pragma once

#include "engine/path/GridSearch.h"
#include "engine/scene/Component.h"

namespace velmora {

class Tilemap;

/// The scene's walkable ground: a grid graph along the floor cells, with the obstacles cut out of it.
///
/// Once scanned it keeps itself true: besides the updates that are asked for, it notices every obstacle that comes,
/// goes or moves, and every change of the floor. So an object that is shown or hidden needs to ask for nothing.
class PathGrid final : public Component {
public:
    /// The enabled grid, if there is one.
    static Ref<PathGrid> Active();

    /// Looks at all of the ground now.
    void Scan();
    bool IsScanned() const { return _isScanned; }

    /// Looks at an area of the world again, before the frame ends. All requests of a frame make one update.
    void UpdateGraph(const Rect& area);

    /// Differs from its last value whenever the walkable ground does.
    std::uint32_t Revision() const { return _revision; }
    /// How often it has looked at the ground.
    int UpdateCount() const { return _updateCount; }

    bool IsWalkable(Vec2 point) const { return _graph.IsWalkable(GridGraph::NodeAt(ToGraph(point))); }
    /// True when both points are walkable and a path joins them.
    bool IsReachable(Vec2 from, Vec2 to) const;
    /// The centre of the nearest walkable node; the point itself when nothing is walkable.
    Vec2 NearestWalkablePoint(Vec2 point) const;

    /// In world points; see `GridSearch::FindWalk`.
    std::vector<Vec2> FindWalk(Vec2 from, Vec2 to, bool isSmoothed);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Vec2 ToGraph(Vec2 point) const { return PlaneToCell(point) * static_cast<float>(nodesPerCell) - Vec2(_origin); }
    Vec2 ToWorld(Vec2 point) const { return CellToPlane((point + Vec2(_origin)) / static_cast<float>(nodesPerCell)); }
    Rect GroundInCells() const;
    void NoteChange(const Rect& area);
    void Update(const Rect& nodes);

    /// The ground is where this has tiles. Without it, the ground is `cells`: x, y, width and height.
    Ref<Tilemap> floor;
    Vec4 cells{0};
    int nodesPerCell = 4;
    /// How far walkers keep from obstacles, in cells. Below half a node, a thin wall could slip between two nodes.
    float clearance = 0.2F;

    GridGraph _graph;
    GridSearch _search{_graph};
    /// The graph's first node, counted from the world's origin.
    Vec2Int _origin{0};
    std::optional<Rect> _changedArea;
    bool _isUpdateRequested = false;
    bool _isScanned = false;
    double _nextOwnUpdate = 0;
    std::uint32_t _floorRevision = 0;
    std::uint32_t _revision = 0;
    int _updateCount = 0;

    BOOST_DESCRIBE_CLASS(PathGrid, (Component), (), (), (floor, cells, nodesPerCell, clearance))
};

} // namespace velmora
