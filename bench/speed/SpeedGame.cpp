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

void SpeedGame::Step() {
    _player.Act();
    _world.Step(FrameTime);
}

void SpeedGame::Draw() {
    _window->Graphics().DrawFrame();
}

} // namespace velmora
