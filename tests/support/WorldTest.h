#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "support/Test.h"

namespace velmora {

class DocumentCompiler;
class GraphicsDevice;
class Template;
class Window;

/// A world with the real assets and a fixed seed, stepped frame by frame without a window.
class WorldTest : public Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    WorldTest();
    ~WorldTest() override;

    World& GetWorld() { return *_world; }

    /// Ends the run and starts an empty world, as a new start of the program would.
    void RestartWorld(std::uint64_t seed = 1);

    /// A template from YAML text, which may place the templates of the content.
    Asset<Template> Compile(const std::string& yaml);
    /// Builds the YAML and puts it in the world.
    SceneObject& Place(const std::string& yaml);

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// False when the condition has not come true within so many game seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    // Real input, in screen pixels from the bottom left. Each steps the frames that it takes.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void PressKey(Key key);

    /// Only for suites whose name ends in "Picture".
    GraphicsDevice& Graphics();
    /// Draws the world as it is now, and keeps the picture as `screenshots/<name>.png` in the build folder.
    Bitmap Screenshot(const std::string& name);

private:
    std::unique_ptr<Window> _window;
    std::unique_ptr<World> _world;
    std::unique_ptr<DocumentCompiler> _compiler;
};

} // namespace velmora
