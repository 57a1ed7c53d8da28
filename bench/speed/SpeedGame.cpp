#include "speed/SpeedGame.h"

#include "app/Startup.h"
#include "engine/render/GraphicsDevice.h"
#include "speed/FullestHotel.h"

namespace velmora {

SpeedGame::SpeedGame(const SpeedOptions& options, bool hasWindow, const std::filesystem::path& dataDirectory)
    : _world({.assets = options.assets, .seed = options.seed}) {
    if (hasWindow) _window = std::make_unique<Window>(Window::Mode::Offscreen);
    // The desktop game writes the save whenever something asks for it.
    StartHeadlessGame(
        {.dataDirectory = dataDirectory.empty() ? _scratch.Path() : dataDirectory, .minSaveIntervalSec = 0});
}

void SpeedGame::EnterFullestHotel() {
    FullestHotel::Enter([this] { Step(); });
}

void SpeedGame::Act() {
    _player.Act();
}

void SpeedGame::StepWorld() {
    _world.Step(FrameTime);
}

void SpeedGame::Draw() {
    // The offscreen window's own framebuffer keeps no pixels, so the driver would skip the passes drawn into it.
    if (!_screen || _screen->Size() != World::Current().ScreenSize())
        _screen = std::make_unique<RenderTexture>(World::Current().ScreenSize());
    _window->Graphics().DrawFrame(_screen.get());
}

} // namespace velmora
