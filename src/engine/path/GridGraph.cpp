/*
 * Stores which nodes are walkable and answers what is connected, what is nearest and what a
 * straight line touches. Region labels are a cache: the first query that needs them fills it with
 * a flood fill, and a changed node empties it. Because const queries write that cache, they are
 * not plain reads.
 */
#include "engine/path/GridGraph.h"

#include <limits>

namespace velmora {

// The border adds two to each side: a 3 by 2 grid takes 5 * 4 = 20 entries, all zero and so
// blocked.
GridGraph::GridGraph(Vec2Int size) : _size(size), _walkable(static_cast<std::size_t>(size.x + 2) * (size.y + 2)) {}

bool GridGraph::SetWalkable(Vec2Int node, bool isWalkable) {
    if (!Contains(node) || IsWalkable(node) == isWalkable) return false;
    _walkable[IndexOf(node)] = isWalkable;
    _regionSizes.clear();
    return true;
}

int GridGraph::RegionOf(Vec2Int node) const {
    if (!IsWalkable(node)) return 0;
    LabelRegions();
    return _regions[IndexOf(node)];
}

int GridGraph::RegionSize(int region) const {
    LabelRegions();
    return _regionSizes.at(region);
}

void GridGraph::LabelRegions() const {
    if (!_regionSizes.empty()) return;
    _regions.assign(_walkable.size(), 0);
    // Entry 0 stands for the blocked nodes and stays 0. It also keeps the list from being empty,
    // which would mean out of date, when nothing is walkable.
    _regionSizes = {0};

    // A diagonal step needs both nodes beside it, so the four straight neighbours settle what is connected.
    std::vector<int> open;
    for (int seed = 0; seed < std::ssize(_walkable); ++seed) {
        if (!_walkable[seed] || _regions[seed]) continue;
        const int region = static_cast<int>(_regionSizes.size());
        _regionSizes.push_back(0);
        // A node is labelled when it is pushed, not when it is popped, so it enters the stack once
        // and is counted once.
        _regions[seed] = region;
        open.push_back(seed);
        while (!open.empty()) {
            const int index = open.back();
            open.pop_back();
            ++_regionSizes.back();
            for (const int next : {index - 1, index + 1, index - Stride(), index + Stride()}) {
                if (!_walkable[next] || _regions[next]) continue;
                _regions[next] = region;
                open.push_back(next);
            }
        }
    }
}

std::optional<Vec2Int> GridGraph::Nearest(Vec2 point, std::optional<int> region) const {
    if (_size.x == 0 || _size.y == 0) return {};
    // A point outside the grid starts from the closest edge node, but distances are still measured
    // from the point itself.
    const Vec2Int center = NodeAt(glm::clamp(point, Vec2(0), Vec2(_size - 1)));

    std::optional<Vec2Int> best;
    float bestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2Int offset) {
        const Vec2Int node = center + offset;
        if (!IsWalkable(node) || (region && RegionOf(node) != *region)) return;
        const float distance = glm::distance(CenterOf(node), point);
        if (distance >= bestDistance) return;
        best = node;
        bestDistance = distance;
    };

    consider({0, 0});
    // A node in a ring has its centre at least `ring - 0.5` from the point. With a best distance
    // of 1.2, ring 2 starts at 1.5 and the search can stop.
    for (int ring = 1; ring < std::max(_size.x, _size.y) && static_cast<float>(ring) - 0.5F < bestDistance; ++ring) {
        for (int i = -ring; i < ring; ++i) {
            // Each call walks one side of the ring and stops short of the next corner, so no node
            // is considered twice.
            consider({i, -ring});
            consider({ring, i});
            consider({-i, ring});
            consider({-ring, -i});
        }
    }
    return best;
}

bool GridGraph::IsClear(Vec2 from, Vec2 to) const {
    constexpr float Margin = 1e-3F;
    // The line is the same either way round, and the loop below needs to run from left to right.
    if (from.x > to.x) std::swap(from, to);
    const float width = to.x - from.x;
    const auto heightAt = [&](float x) { return Lerp(from.y, to.y, (x - from.x) / width); };

    for (int x = NodeAt(from).x; x <= NodeAt(to).x; ++x) {
        // A nearly vertical line would divide by almost nothing, so its two ends give the range
        // instead.
        const float entry = width > Margin ? heightAt(static_cast<float>(x)) : from.y;
        const float exit = width > Margin ? heightAt(static_cast<float>(x + 1)) : to.y;
        // The margin takes in both rows when the line runs along their border: at height 3, low is
        // 2 and high is 3.
        const int low = static_cast<int>(std::floor(std::min(entry, exit) - Margin));
        const int high = static_cast<int>(std::floor(std::max(entry, exit) + Margin));
        for (int y = low; y <= high; ++y)
            if (!IsWalkable({x, y})) return false;
    }
    return true;
}

} // namespace velmora
