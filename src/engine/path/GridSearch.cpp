/*
 * Searches the grid with A* and builds whole walks around the result. In `FindPath`, the cheapest
 * candidate is expanded, `Jump` finds the next turning point in a direction, `Reach` records it
 * with its parent, and `TraceBack` follows the parents home. `FindWalk` first settles on one
 * region and moves both ends into it, so that a path between them exists. Nodes are handled as
 * indices into the graph's bordered storage.
 */
#include "engine/path/GridSearch.h"

namespace velmora {
namespace {

/// The first stored node is part of the border, so its index can stand for "none".
constexpr int NoNode = 0;

/// A region of fewer nodes is a gap between obstacles, and nobody is meant to stay in it.
constexpr int PocketSize = 48;

/// How far inside a node a walk ends when its destination lies beyond that node.
constexpr float EdgeInset = 0.05F;

// The length of the shortest way on an empty grid: from (0, 0) to (5, 2) it is 5 + 0.414 * 2 =
// 5.83, three straight steps and two diagonal ones. It is exact for a jump and never too high as
// an estimate to the goal.
float StepDistance(Vec2Int from, Vec2Int to) {
    const Vec2 span = glm::abs(Vec2(to - from));
    return std::max(span.x, span.y) + (std::numbers::sqrt2_v<float> - 1) * std::min(span.x, span.y);
}

} // namespace

std::vector<Vec2Int> GridSearch::FindPath(Vec2Int start, Vec2Int goal) {
    // A blocked goal lies in region 0, which no walkable start shares, so it ends here too.
    if (!_graph.IsWalkable(start) || _graph.RegionOf(start) != _graph.RegionOf(goal)) return {};

    _visits.resize(_graph._walkable.size());
    // A new number makes all earlier visits out of date without clearing them. Fresh entries hold
    // 0, which is never the number of the first search.
    ++_search;
    _goal = _graph.IndexOf(goal);
    const int first = _graph.IndexOf(start);
    // The start is its own parent. That stops `TraceBack` and gives `Expand` a zero heading, which
    // opens all eight directions.
    _visits[first] = {_search, first, 0};
    _open = {{0, 0, first}};

    while (!_open.empty()) {
        // The comparison of candidates is reversed, so the top of the heap has the smallest
        // estimate.
        std::pop_heap(_open.begin(), _open.end());
        const Candidate next = _open.back();
        _open.pop_back();
        if (next.index == _goal) return TraceBack();
        // A node reached more cheaply is queued again, and its older candidate stays in the heap
        // until it is skipped here.
        if (next.cost <= _visits[next.index].cost) Expand(next.index);
    }
    return {};
}

void GridSearch::Expand(int index) {
    const Vec2Int heading = glm::sign(_graph.NodeOf(index) - _graph.NodeOf(_visits[index].parent));
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            // Heading (1, 0) leaves five directions, those with x of 0 or 1; heading (1, 1) leaves
            // three.
            const bool turnsBack = x * heading.x < 0 || y * heading.y < 0;
            if ((x != 0 || y != 0) && !turnsBack) Reach(Jump(index, {x, y}), index);
        }
    }
}

void GridSearch::Reach(int index, int parent) {
    if (index == NoNode) return;
    const Vec2Int node = _graph.NodeOf(index);
    const float cost = _visits[parent].cost + StepDistance(_graph.NodeOf(parent), node);
    Visit& visit = _visits[index];
    // The allowance keeps rounding from queueing a node again for a path that is no shorter.
    if (visit.search == _search && visit.cost <= cost + 1e-3F) return;

    visit = {_search, parent, cost};
    _open.push_back({cost + StepDistance(node, _graph.NodeOf(_goal)), cost, index});
    std::push_heap(_open.begin(), _open.end());
}

/// The next node in that direction at which a shortest path may turn.
int GridSearch::Jump(int index, Vec2Int direction) const {
    const int stepX = direction.x;
    const int stepY = direction.y * _graph.Stride();
    // The last argument leads to the nodes on both sides of the run: a whole row away for a
    // horizontal one, one column for a vertical one.
    if (stepY == 0) return JumpStraight(index, stepX, _graph.Stride());
    if (stepX == 0) return JumpStraight(index, stepY, 1);

    const auto& walkable = _graph._walkable;
    while (walkable[index + stepX] && walkable[index + stepY] && walkable[index + stepX + stepY]) {
        index += stepX + stepY;
        // If a straight run from here finds a turning point or the goal, the path may have to turn
        // here to get to it.
        if (index == _goal || JumpStraight(index, stepX, stepY) || JumpStraight(index, stepY, stepX)) return index;
    }
    return NoNode;
}

int GridSearch::JumpStraight(int index, int step, int side) const {
    const std::uint8_t* walkable = _graph._walkable.data();
    // The blocked border ends the run at the latest.
    for (; walkable[index + step]; index += step) {
        const int next = index + step;
        // True when a side is blocked beside this node but open beside the next. Since steps may
        // not cut a corner, the next node is the first from which a path can turn round that
        // obstacle.
        const bool passesCorner =
            walkable[next + side] > walkable[index + side] || walkable[next - side] > walkable[index - side];
        if (passesCorner || next == _goal) return next;
    }
    return NoNode;
}

std::vector<Vec2Int> GridSearch::TraceBack() const {
    std::vector<Vec2Int> path{_graph.NodeOf(_goal)};
    for (int index = _goal; _visits[index].parent != index; index = _visits[index].parent)
        path.push_back(_graph.NodeOf(_visits[index].parent));
    std::ranges::reverse(path);
    return path;
}

/// Whoever stands on open floor stays on it. From inside an obstacle or a pocket, the way out is the one that
/// leads to the destination.
int GridSearch::ChooseRegion(Vec2 from, Vec2 to) const {
    const int underfoot = _graph.RegionOf(GridGraph::NodeAt(from));
    // Region 0 has size 0, so a point that is blocked or outside the grid goes on to the choice
    // below.
    if (_graph.RegionSize(underfoot) >= PocketSize) return underfoot;

    // These need at least one walkable node, which `FindWalk` makes sure of.
    const int nearStart = _graph.RegionOf(*_graph.Nearest(from));
    const int nearGoal = _graph.RegionOf(*_graph.Nearest(to));
    const int startSize = _graph.RegionSize(nearStart);
    const int goalSize = _graph.RegionSize(nearGoal);
    // If either region is a pocket, the larger one wins, and a tie goes to the start's.
    if (std::min(startSize, goalSize) < PocketSize) return goalSize > startSize ? nearGoal : nearStart;

    const auto distanceOffTheFloor = [&](int region) {
        return glm::distance(from, GridGraph::CenterOf(*_graph.Nearest(from, region))) +
               glm::distance(to, GridGraph::CenterOf(*_graph.Nearest(to, region)));
    };
    // Between two open floors the smaller total detour wins: 1 + 10 off the start's floor loses to
    // 3 + 0 off the goal's.
    return distanceOffTheFloor(nearGoal) < distanceOffTheFloor(nearStart) ? nearGoal : nearStart;
}

std::vector<Vec2> GridSearch::FindWalk(Vec2 from, Vec2 to) {
    if (!_graph.Nearest(from)) return {from, to};
    const int region = ChooseRegion(from, to);
    const Vec2Int start = *_graph.Nearest(from, region);
    const Vec2Int goal = *_graph.Nearest(to, region);
    const auto pointIn = [](Vec2Int node, Vec2 point) {
        if (GridGraph::NodeAt(point) == node) return point;
        // For node (3, 4) and point (7, 4.5) this gives (3.95, 4.5).
        return glm::clamp(point, Vec2(node) + EdgeInset, Vec2(node + 1) - EdgeInset);
    };

    std::vector<Vec2> points{from};
    if (GridGraph::NodeAt(from) != start) points.push_back(pointIn(start, from));
    // Within a single node the walk goes straight to its end, without a detour through the centre.
    if (start != goal)
        for (const Vec2Int node : FindPath(start, goal)) points.push_back(GridGraph::CenterOf(node));
    points.push_back(pointIn(goal, to));
    return points;
}

std::vector<Vec2> GridSearch::Smooth(std::span<const Vec2> points) const {
    std::vector<Vec2> kept;
    for (std::size_t anchor = 0; anchor < points.size();) {
        kept.push_back(points[anchor]);
        // Tries the farthest point first and moves back until the line is clear. The very next
        // point is taken unchecked, which keeps a first step out of an obstacle. At the last
        // point, `next` becomes the size and ends the loop.
        std::size_t next = std::max(anchor + 1, points.size() - 1);
        while (next > anchor + 1 && !_graph.IsClear(points[anchor], points[next])) --next;
        anchor = next;
    }
    return kept;
}

} // namespace velmora
