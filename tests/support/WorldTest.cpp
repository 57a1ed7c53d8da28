/*
 * Runs a world by hand in frames of a sixtieth of a second and feeds it pointer and key events.
 * Input is posted first and then a frame is stepped, so that the world meets each event in a frame
 * of its own.
 */
#include "support/WorldTest.h"

#include "content_build/documents/DocumentCompiler.h"
#include "content_build/documents/Yaml.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Template.h"
#include "platform/desktop/Window.h"

namespace velmora {

using Type = InputEvent::Type;

WorldTest::WorldTest() {
    RestartWorld();
}

WorldTest::~WorldTest() = default;

void WorldTest::RestartWorld(std::uint64_t seed) {
    // The old world has to be gone before the next is built; plain assignment would build the new
    // one while the old still lives.
    _world.reset();
    _world = std::make_unique<World>(WorldOptions{.assets = AssetsFolder(), .seed = seed});
}

Asset<Template> WorldTest::Compile(const std::string& yaml) {
    if (!_compiler) _compiler = std::make_unique<DocumentCompiler>(SourceFolder() / "content");
    return std::make_shared<Template>(Assets(), "test", _compiler->Compile(ParseYaml(yaml, "test")));
}

SceneObject& WorldTest::Place(const std::string& yaml) {
    return _world->Add(Compile(yaml)->Build());
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->Step(FrameTime);
}

void WorldTest::RunFor(double seconds) {
    // Rounded, since a quotient just below a whole number would lose a frame to the cast: 0.1
    // seconds are 6 frames.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds; waited += FrameTime) {
        if (condition()) return true;
        Step();
    }
    // Tested once more, for a condition that came true in the last step.
    return condition();
}

void WorldTest::Tap(Vec2 position) {
    // With no frames between, the loop in `Drag` and its division by `frames` are skipped: a tap
    // takes two steps.
    Drag(position, position, 0);
}

void WorldTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::Post({Type::PointerDown, from});
    Step();
    for (int i = 1; i <= frames; ++i) {
        Input::Post({Type::PointerMove, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
        Step();
    }
    Input::Post({Type::PointerUp, to});
    Step();
}

void WorldTest::PressKey(Key key) {
    for (const Type type : {Type::KeyDown, Type::KeyUp}) {
        Input::Post({.type = type, .key = key});
        Step();
    }
}

GraphicsDevice& WorldTest::Graphics() {
    if (!_window) _window = std::make_unique<Window>(Window::Mode::Offscreen);
    return _window->Graphics();
}

Bitmap WorldTest::Screenshot(const std::string& name) {
    Bitmap picture = Graphics().Capture();
    picture.SavePng(AssetsFolder().parent_path() / "screenshots" / (name + ".png"));
    return picture;
}

} // namespace velmora
