/*
 * Times whole world steps with many waiting routines or running tweens, and the drawing and
 * capture of many sprites. Each benchmark fills a new world first and then repeats one operation,
 * with the load kept constant through the loop.
 */
#include "BenchWorld.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "platform/desktop/Window.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

Routine Sleep() {
    // At 60 steps a second this wait would take 60 billion steps, so no routine wakes while the
    // benchmark runs.
    co_await WaitForSeconds(1e9F);
}

void WaitingRoutines(benchmark::State& state) {
    BenchWorld world;
    for (int i = 0; i < state.range(); ++i)
        world.CreateObject("Sleeper").AddComponent<Component>().StartRoutine(Sleep());
    for (auto _ : state) world.Step(BenchWorld::FrameTime);
}
BENCHMARK(WaitingRoutines)->Arg(10'000)->Unit(benchmark::kMillisecond);

void RunningTweens(benchmark::State& state) {
    BenchWorld world;
    // Without the endless loop, each one-second move would be over after about 60 steps and the
    // rest would time an idle world.
    for (int i = 0; i < state.range(); ++i)
        Tweens::LocalMove(world.CreateObject("Mover").GetTransform(), Vec3(1), 1)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    for (auto _ : state) world.Step(BenchWorld::FrameTime);
}
BENCHMARK(RunningTweens)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// The time includes reading the picture back.
void DrawSprites(benchmark::State& state) {
    Window window(Window::Mode::Offscreen);
    BenchWorld world;
    world.CreateObject("Camera").AddComponent<Camera>();
    for (int i = 0; i < state.range(); ++i) {
        auto& renderer = world.CreateObject("Sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(Assets().Load<Sprite>("IngameAtlas[plant_Stage_001]"));
        renderer.GetTransform().SetPosition(Random().InsideUnitCircle() * Vec2(2.5F, 4.5F));
    }
    // One capture before the loop keeps the work of the first drawing out of the time.
    window.Graphics().Capture();
    for (auto _ : state) window.Graphics().Capture();
    state.counters["draw_calls"] = window.Graphics().LastFrame().drawCalls;
}
// Wall time also counts the time that the thread spends blocked on the driver, which CPU time
// would miss.
BENCHMARK(DrawSprites)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace velmora
