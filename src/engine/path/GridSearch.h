#pragma once

#include "engine/path/GridGraph.h"

#include <span>

namespace velmora {

/// Finds ways over a grid graph, with A* that jumps along straight runs instead of queueing every node. It keeps its
/// working memory from one search to the next.
class GridSearch {
public:
    explicit GridSearch(const GridGraph& graph) : _graph(graph) {}

    /// The corners of a shortest path, both ends included. Empty when there is none.
    std::vector<Vec2Int> FindPath(Vec2Int start, Vec2Int goal);

    /// The points of a walk from `from`, which always exists. It ends at `to` or at the nearest point that can be
    /// reached, and it starts by stepping out of whatever `from` is caught in. With nothing walkable it is a line.
    std::vector<Vec2> FindWalk(Vec2 from, Vec2 to);

    /// Leaves out every point that a clear straight line can skip.
    std::vector<Vec2> Smooth(std::span<const Vec2> points) const;

private:
    struct Visit {
        std::uint32_t search = 0;
        int parent = 0;
        float cost = 0;
    };

    struct Candidate {
        float estimate;
        float cost;
        int index;

        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };

    void Expand(int index);
    void Reach(int index, int parent);
    int Jump(int index, Vec2Int direction) const;
    int JumpStraight(int index, int step, int side) const;
    std::vector<Vec2Int> TraceBack() const;
    int ChooseRegion(Vec2 from, Vec2 to) const;

    const GridGraph& _graph;
    std::vector<Visit> _visits;
    std::vector<Candidate> _open;
    std::uint32_t _search = 0;
    int _goal = 0;
};

} // namespace velmora
