/*
 * Tests path finding on random grids against a plain search that is slow but easy to trust, and on
 * one drawn map with known end points. ShortestDistance supplies the reference: whether a way
 * exists and how long it is. CanStep holds the movement rule that both the reference and the check
 * of returned paths use. The random tests use fixed seeds, so a round number in a failure message
 * leads back to the same graph.
 */
#include "engine/path/GridSearch.h"

#include "engine/core/Random.h"
#include "support/Test.h"

#include <deque>

namespace velmora {
namespace {

// A diagonal step needs both nodes beside it as well, so a path cannot cut a corner: from 0, 0 to
// 1, 1 also asks for 1, 0 and 0, 1. For a straight step the extra checks fall on the two end
// nodes.
bool CanStep(const GridGraph& graph, Vec2Int from, Vec2Int step) {
    return graph.IsWalkable(from + step) && graph.IsWalkable({from.x + step.x, from.y}) &&
           graph.IsWalkable({from.x, from.y + step.y});
}

/// Breadth-first, going over a node again whenever a shorter way to it turns up.
std::optional<float> ShortestDistance(const GridGraph& graph, Vec2Int start, Vec2Int goal) {
    if (!graph.IsWalkable(start)) return {};
    std::vector<std::optional<float>> distances(graph.Size().x * graph.Size().y);
    const auto at = [&](Vec2Int node) -> auto& { return distances[node.y * graph.Size().x + node.x]; };
    at(start) = 0;
    for (std::deque open{start}; !open.empty(); open.pop_front()) {
        for (int i = 0; i < 9; ++i) {
            const Vec2Int node = open.front();
            const Vec2Int step{i % 3 - 1, i / 3 - 1};
            const float distance = *at(node) + glm::length(Vec2(step));
            // CanStep comes first because it keeps the index into distances on the graph. The
            // margin of 0.001 stops equal ways, whose float sums differ slightly, from being
            // queued again and again; it also skips the step 0, 0 at i = 4.
            if (!CanStep(graph, node, step) || at(node + step).value_or(1e9F) < distance + 1e-3F) continue;
            at(node + step) = distance;
            open.push_back(node + step);
        }
    }
    // Empty when the goal was never reached, which includes a blocked goal.
    return at(goal);
}

GridGraph RandomGraph(RandomSource& random) {
    GridGraph graph({random.Range(2, 30), random.Range(2, 30)});
    // From open floor to nearly half blocked, so that rounds with and without a path both occur.
    const float blockedShare = random.Range(0.0F, 0.45F);
    for (int y = 0; y < graph.Size().y; ++y)
        for (int x = 0; x < graph.Size().x; ++x) graph.SetWalkable({x, y}, random.Value() >= blockedShare);
    return graph;
}

Vec2 RandomPoint(RandomSource& random, const GridGraph& graph) {
    // Taking 0.001 off the size keeps the point inside even for a random value of 1: on a graph 30
    // wide, x is at most 29.999.
    return Vec2{random.Value(), random.Value()} * (Vec2(graph.Size()) - 0.001F);
}

// The first row is y = 0, and its length sets the width, so rows must not be empty and the others
// must be at least as long.
GridGraph Drawn(const std::vector<std::string>& rows) {
    GridGraph graph({rows[0].size(), rows.size()});
    for (int y = 0; y < graph.Size().y; ++y)
        for (int x = 0; x < graph.Size().x; ++x) graph.SetWalkable({x, y}, rows[y][x] == '.');
    return graph;
}

TEST(GridSearch, FindsAShortestPathExactlyWhenOneExists) {
    RandomSource random(1);
    for (int round = 0; round < 3000; ++round) {
        const GridGraph graph = RandomGraph(random);
        const Vec2Int start = GridGraph::NodeAt(RandomPoint(random, graph));
        const Vec2Int goal = GridGraph::NodeAt(RandomPoint(random, graph));
        const auto path = GridSearch(graph).FindPath(start, goal);
        const auto shortest = ShortestDistance(graph, start, goal);
        // When start and goal are the same walkable node the distance is 0, not empty, so the path
        // must hold at least one node.
        ASSERT_EQ(!path.empty(), shortest.has_value()) << "round " << round;
        if (!shortest) continue;

        float length = 0;
        Vec2Int node = start;
        for (const Vec2Int corner : path) {
            // The path lists corners, and each leg is walked node by node: a difference of 3, 3
            // gives the step 1, 1 three times and adds about 4.24. A leg that is neither straight
            // nor diagonal would miss its corner and go on until CanStep fails.
            for (const Vec2Int step = glm::sign(corner - node); node != corner; node += step) {
                ASSERT_TRUE(CanStep(graph, node, step)) << "round " << round;
                length += glm::length(Vec2(step));
            }
        }
        ASSERT_EQ(node, goal);
        ASSERT_NEAR(length, *shortest, 0.01F) << "round " << round;
    }
}

TEST(GridSearch, ASmoothedWalkStaysOnTheFloor) {
    RandomSource random(2);
    for (int round = 0; round < 1000; ++round) {
        const GridGraph graph = RandomGraph(random);
        const Vec2 from = RandomPoint(random, graph);
        const Vec2 to = RandomPoint(random, graph);
        if (!ShortestDistance(graph, GridGraph::NodeAt(from), GridGraph::NodeAt(to))) continue;

        GridSearch search(graph);
        const auto walk = search.Smooth(search.FindWalk(from, to));
        ASSERT_EQ(walk.front(), from);
        ASSERT_EQ(walk.back(), to);
        for (std::size_t i = 1; i < walk.size(); ++i) {
            Vec2Int node = GridGraph::NodeAt(walk[i - 1]);
            for (float t = 0; t < 1; t += 0.002F) {
                const Vec2Int next = GridGraph::NodeAt(Lerp(walk[i - 1], walk[i], t));
                ASSERT_TRUE(graph.IsWalkable(next)) << "round " << round;
                // When a sample lands diagonally across from the last one, the line passed through
                // a node beside them or the point between. One of the two must be floor, or the
                // walk would squeeze between blocked corners.
                ASSERT_TRUE(graph.IsWalkable({node.x, next.y}) || graph.IsWalkable({next.x, node.y}));
                node = next;
            }
        }
    }
}

TEST(GridSearch, AWalkAlwaysEndsAsNearAsItCan) {
    const GridGraph graph = Drawn({
        "..........###..........",
        "..........###..........",
        "...###....###..........",
        "...#.#....###..........",
        "...###....###..........",
        "..........###..........",
    });
    // The wall fills x 10 to 13, and a walk stops 0.05 inside the last floor node, hence 9.95 and
    // 0.05. The pocket is the closed ring around node 4, 3. A start at x = 12.5 is half a unit
    // from the wall's right side, but the goal is on the left, so the walk has to leave on that
    // side.
    const struct {
        const char* what;
        Vec2 from, to, end;
    } cases[] = {
        {"into a wall", {1.5F, 0.5F}, {11, 0.5F}, {9.95F, 0.5F}},
        {"to the far side of a wall", {1.5F, 0.5F}, {20, 0.5F}, {9.95F, 0.5F}},
        {"off the graph", {1.5F, 0.5F}, {-30, 1.5F}, {0.05F, 1.5F}},
        {"from off the graph", {-9, 0.5F}, {8.2F, 3.3F}, {8.2F, 3.3F}},
        {"out of a pocket", {4.5F, 3.5F}, {8.2F, 3.3F}, {8.2F, 3.3F}},
        {"out of a wall, nearer to its wrong side", {12.5F, 0.5F}, {1.2F, 3.3F}, {1.2F, 3.3F}},
    };
    for (const auto& c : cases)
        EXPECT_LT(glm::distance(GridSearch(graph).FindWalk(c.from, c.to).back(), c.end), 0.01F) << c.what;

    // No node here has been made walkable. With no floor to keep to, the walk still ends at the
    // target, even off the graph.
    const GridGraph nothing({4, 4});
    EXPECT_EQ(GridSearch(nothing).FindWalk({0, 0}, {9, 9}).back(), Vec2(9, 9));
}

} // namespace
} // namespace velmora
