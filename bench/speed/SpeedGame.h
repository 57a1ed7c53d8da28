#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "platform/desktop/Window.h"
#include "playtest/ScratchFolder.h"
#include "playtest/player/Player.h"

#include <memory>

namespace velmora {

struct SpeedOptions {
    std::filesystem::path assets;
    std::uint64_t seed = 1;
    /// Game minutes to measure.
    double minutes = 0;
    /// How often a measurement is repeated.
    int runs = 1;
    /// With a path, a run with a window leaves a picture of its last frame there, to show where it measured.
    std::filesystem::path picture;
};

/// The real game in a scratch folder, saving as often as the desktop game does, with a busy player at it and, when
/// asked, a window that it draws into.
class SpeedGame {
public:
    static constexpr double FrameTime = 1.0 / 60;

    /// With no data directory, the game lives in a scratch folder.
    SpeedGame(const SpeedOptions& options, bool hasWindow, const std::filesystem::path& dataDirectory = {});

    /// Boots and stands in the fullest hotel; see `FullestHotel`.
    void EnterFullestHotel();

    /// The player acts, the world steps one frame, and nothing is drawn.
    void Step() {
        Act();
        StepWorld();
    }
    /// The player lives outside the world, so the time that it takes to decide is no part of a frame's.
    void Act();
    void StepWorld();
    void Draw();
    GraphicsDevice& Graphics() { return _window->Graphics(); }

private:
    ScratchFolder _scratch;
    World _world;
    std::unique_ptr<Window> _window;
    /// What the frames are drawn into, at the screen's size.
    std::unique_ptr<RenderTexture> _screen;
    /// Stays in the hotel it is measured in.
    Player _player{Player::Manner::Busy, Player::Trips::Declined};
};

} // namespace velmora
