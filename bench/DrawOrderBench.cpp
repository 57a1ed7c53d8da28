/*
 * Times sorting a grid of isometric boxes, a tenth of which move before each sort. `Sort` builds
 * the scene and runs the timed loop; the small functions after it only choose the sorter, so both
 * sorters get the same kind of scene.
 */
#include "BenchWorld.h"
#include "draw_order/IsometricObject.h"
#include "draw_order/IsometricWorld.h"
#include "engine/core/Random.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

/// A furnished hotel has a box on about every third cell. Every tenth box is a walking cat.
void Sort(benchmark::State& state, IsometricSorterType type) {
    constexpr float Pitch = 1.75F;
    BenchWorld world;
    IsometricWorld::Instance().SetSorterType(type);

    std::vector<Transform*> walkers;
    // Rounded down, so the last row may be partly filled: 2000 boxes give a side of 44, and box
    // 1999 stands in column 19 of row 45.
    const int side = static_cast<int>(std::sqrt(state.range()));
    for (int i = 0; i < state.range(); ++i) {
        auto& box = world.CreateObject("Box").AddComponent<IsometricObject>();
        box.GetTransform().SetPosition(CellToPlane(Pitch * Vec2(i % side, i / side)));
        box.SetBox({Random().Range(0.4F, 1.6F), Random().Range(0.4F, 1.6F)}, Random().Range(0.3F, 0.9F));
        box.OnShouldIgnoreSort = [] { return false; };
        if (i % 10 == 0) walkers.push_back(&box.GetTransform());
    }

    // The sign flips in each iteration, so walkers go back and forth by 0.05 and the layout does
    // not drift however long the benchmark runs.
    float step = 0.05F;
    for (auto _ : state) {
        step = -step;
        for (Transform* walker : walkers) walker->SetPosition(walker->Position2D() + step);
        IsometricWorld::Instance().SortIsometricObjects();
    }
}

void SortDefault(benchmark::State& state) {
    Sort(state, IsometricSorterType::Default);
}
BENCHMARK(SortDefault)->Arg(2000)->Unit(benchmark::kMillisecond);

void SortJobs(benchmark::State& state) {
    Sort(state, IsometricSorterType::JobSystem);
}
BENCHMARK(SortJobs)->Arg(200)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
