#include "engine/path/GridSearch.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

/// Ten by ten furnished rooms. Each wall has one door, at a place that changes from room to room.
GridGraph Rooms() {
    constexpr int Size = 200;
    constexpr int RoomSize = 20;
    GridGraph graph({Size, Size});
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vec2Int inRoom{x % RoomSize, y % RoomSize};
            const int door = 2 + (x / RoomSize * 7 + y / RoomSize * 11) % 14;
            const int alongWall = inRoom.x + inRoom.y;
            const bool isWall = (inRoom.x == 0 || inRoom.y == 0) && (alongWall < door || alongWall >= door + 3);
            const bool isFurniture = inRoom.x >= 6 && inRoom.x < 13 && inRoom.y >= 8 && inRoom.y < 14;
            graph.SetWalkable({x, y}, !isWall && !isFurniture);
        }
    }
    return graph;
}

void PathAcrossRooms(benchmark::State& state) {
    const GridGraph graph = Rooms();
    GridSearch search(graph);
    for (auto _ : state) benchmark::DoNotOptimize(search.Smooth(search.FindWalk({2.5F, 2.5F}, {197.5F, 197.5F})));
}
BENCHMARK(PathAcrossRooms)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
