/*
 * Measures two costs of one canvas list: stepping a world that holds it, and collecting the quads
 * that draw it. Both benchmarks build the same rows in a new world and step it once before the
 * clock starts, so creating objects and loading sprites stay out of the times. The first then
 * steps the world frame by frame, with or without a text change; the second repeats only the
 * collecting.
 */
#include "BenchWorld.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

/// A column of rows, each a panel with an icon and a label. Returns the last label.
Text& BuildList(World& world, std::int64_t rowCount) {
    // `rowCount` must be at least 1, as the returned reference is to the last row's label.
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<ColumnLayout>();
    Text* label = nullptr;
    for (int i = 0; i < rowCount; ++i) {
        SceneObject& row = canvas.CreateChild("Row");
        row.AddComponent<Image>().SetSprite(Assets().Load<Sprite>("UIAtlas[card_paper]"));
        row.AddComponent<RowLayout>();
        row.CreateChild("Icon").AddComponent<Image>().SetSprite(Assets().Load<Sprite>("UIAtlas[icon_gem]"));
        label = &row.CreateChild("Label").AddComponent<Text>();
        label->SetText("Clean twenty rooms");
    }
    world.Step(BenchWorld::FrameTime);
    return *label;
}

/// The second argument says whether one label changes in every frame.
void CanvasFrame(benchmark::State& state) {
    BenchWorld world;
    Text& label = BuildList(world, state.range(0));
    // Passes made while the list was built are subtracted below, so the counter gives the passes
    // per timed frame.
    const auto passesBefore = CanvasLayout::Instance().PassCount();
    int frame = 0;
    for (auto _ : state) {
        // Counting up gives the label a new text in each frame, so no frame sets the text it
        // already has.
        if (state.range(1)) label.SetText(std::to_string(++frame));
        world.Step(BenchWorld::FrameTime);
    }
    state.counters["layouts"] = {static_cast<double>(CanvasLayout::Instance().PassCount() - passesBefore),
                                 benchmark::Counter::kAvgIterations};
}
BENCHMARK(CanvasFrame)->Args({50, 0})->Args({50, 1})->Unit(benchmark::kMicrosecond);

void CanvasQuads(benchmark::State& state) {
    BenchWorld world;
    BuildList(world, state.range());
    DrawList list;
    for (auto _ : state) RenderScene::Current().Collect(Canvas::ScreenCamera(), list);
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}
BENCHMARK(CanvasQuads)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
