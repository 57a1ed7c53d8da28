/*
 * Cuts the scene's tiles and obstacles into a grid of walkable nodes, keeps it current and answers
 * path questions in world points. Notices from physics and requests from outside grow one pending
 * area, which the late update hands to Update; Scan replaces the graph and then runs Update over
 * all of it. Points pass through ToGraph and ToWorld, which rest on the origin that Scan sets.
 */
#include "engine/path/PathGrid.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PathGrid);

namespace {

/// When nobody has asked for the first scan by then, the grid makes it.
constexpr double FirstScanTimeout = 1.5;

/// An obstacle that keeps moving costs no more than one update in this many seconds.
constexpr double OwnUpdateInterval = 0.25;

struct ActiveGrid {
    Ref<PathGrid> grid;
};

/// The smallest rectangle around what the corners of another are mapped to.
Rect MapRect(const Rect& rect, const auto& map) {
    // A mapped rectangle may come out slanted, so all four corners count; two opposite ones could
    // miss part of it.
    Shape corners = Shape::Box(rect);
    for (Vec2& corner : corners.points) corner = map(corner);
    return corners.Bounds();
}

// Takes in partly covered nodes too: x from 0.2 to 2.5 visits nodes 0, 1 and 2.
void ForEachNode(const Rect& area, const auto& visit) {
    const Vec2Int low = glm::floor(area.min);
    const Vec2Int high = glm::ceil(area.max);
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) visit(Vec2Int(x, y));
}

} // namespace

Ref<PathGrid> PathGrid::Active() {
    return PerRun<ActiveGrid>().grid;
}

void PathGrid::OnEnable() {
    PerRun<ActiveGrid>().grid = this;
    Physics::Current().OnObstacleChanged.Connect(*this, &PathGrid::NoteChange);
    _isScanned = false;
    _nextOwnUpdate = Time::Now() + FirstScanTimeout;
}

void PathGrid::OnDisable() {
    // Another grid may have been enabled since and taken the place, which it must then keep.
    if (Active() == this) PerRun<ActiveGrid>().grid = nullptr;
    Physics::Current().OnObstacleChanged.Disconnect(*this);
}

// A request acts at once only after the first scan; before that, the timeout set in OnEnable or a
// direct call of Scan decides. A changed floor needs a whole scan, since its bounds size the
// graph.
void PathGrid::OnLateUpdate() {
    const bool isAsked = _isScanned && _isUpdateRequested;
    if (!isAsked && Time::Now() < _nextOwnUpdate) return;
    if (!_isScanned || (floor && floor->Revision() != _floorRevision)) return Scan();
    if (!_changedArea) return;

    // Placing moved obstacles emits OnObstacleChanged, which can still grow the pending area, so
    // this comes before the area is read.
    Physics::Current().Synchronize();
    const Rect nodes = MapRect(*_changedArea, [&](Vec2 point) { return ToGraph(point); });
    const float margin = clearance * static_cast<float>(nodesPerCell);
    Update({nodes.min - margin, nodes.max + margin});
}

void PathGrid::UpdateGraph(const Rect& area) {
    NoteChange(area);
    _isUpdateRequested = true;
}

void PathGrid::NoteChange(const Rect& area) {
    _changedArea = _changedArea.value_or(area).Including(area);
}

Rect PathGrid::GroundInCells() const {
    if (!floor) return {Vec2(cells), Vec2(cells) + Vec2(cells.z, cells.w)};
    const CellRect tiles = floor->CellBounds();
    return {PlaneToCell(floor->CellToWorld(tiles.min)), PlaneToCell(floor->CellToWorld(tiles.max))};
}

void PathGrid::Scan() {
    const Rect ground = GroundInCells();
    _origin = glm::round(ground.min * static_cast<float>(nodesPerCell));
    _graph = GridGraph(glm::max(Vec2Int(glm::round(ground.Size() * static_cast<float>(nodesPerCell))), 0));
    _floorRevision = floor ? floor->Revision() : 0;
    _isScanned = true;
    // Raised even when the new ground equals the old, because the nodes may have shifted with the
    // origin.
    ++_revision;

    Physics::Current().Synchronize();
    Update({Vec2(0), _graph.Size()});
}

void PathGrid::Update(const Rect& nodes) {
    const Rect area = Rect{glm::floor(nodes.min), glm::ceil(nodes.max)}.Intersection({Vec2(0), _graph.Size()});
    const float margin = clearance * static_cast<float>(nodesPerCell);
    const Rect surroundings = MapRect({area.min - margin, area.max + margin}, [&](Vec2 node) { return ToWorld(node); });

    // The old graph is compared with the finished result only, so a node that an obstacle covers
    // both before and after does not count as changed.
    GridGraph fresh(_graph.Size());
    ForEachNode(area, [&](Vec2Int node) {
        fresh.SetWalkable(node, !floor || floor->HasTile(floor->WorldToCell(ToWorld(GridGraph::CenterOf(node)))));
    });
    for (Shape& obstacle : Physics::Current().ObstaclesIn(surroundings)) {
        // On the floor a circle of the screen is an ellipse; its narrow side counts.
        const float radius = glm::distance(ToGraph({obstacle.radius, 0}), ToGraph(Vec2(0)));
        // Growing the obstacle lets a distance of zero mean too close: with 4 nodes a cell and a
        // clearance of 0.2 cells, the margin is 0.8 nodes.
        obstacle.radius = radius + margin;
        for (Vec2& point : obstacle.points) point = ToGraph(point);
        ForEachNode(obstacle.Bounds().Intersection(area), [&](Vec2Int node) {
            if (fresh.IsWalkable(node) && obstacle.DistanceTo(GridGraph::CenterOf(node)) == 0)
                fresh.SetWalkable(node, false);
        });
    }

    bool hasChanged = false;
    ForEachNode(area, [&](Vec2Int node) { hasChanged |= _graph.SetWalkable(node, fresh.IsWalkable(node)); });
    _revision += hasChanged;
    ++_updateCount;
    _changedArea.reset();
    _isUpdateRequested = false;
    _nextOwnUpdate = Time::Now() + OwnUpdateInterval;
}

bool PathGrid::IsReachable(Vec2 from, Vec2 to) const {
    return IsWalkable(from) &&
           _graph.RegionOf(GridGraph::NodeAt(ToGraph(from))) == _graph.RegionOf(GridGraph::NodeAt(ToGraph(to)));
}

Vec2 PathGrid::NearestWalkablePoint(Vec2 point) const {
    const auto node = _graph.Nearest(ToGraph(point));
    return node ? ToWorld(GridGraph::CenterOf(*node)) : point;
}

std::vector<Vec2> PathGrid::FindWalk(Vec2 from, Vec2 to, bool isSmoothed) {
    std::vector<Vec2> points = _search.FindWalk(ToGraph(from), ToGraph(to));
    if (isSmoothed) points = _search.Smooth(points);

    // Tested while the points are still in graph units. The exact ends then replace the converted
    // ones, but `to` only when the walk really gets there. The list must hold at least one point.
    const bool arrives = points.back() == ToGraph(to);
    for (Vec2& point : points) point = ToWorld(point);
    points.front() = from;
    if (arrives) points.back() = to;
    return points;
}

} // namespace velmora
