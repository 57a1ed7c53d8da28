#pragma once

#include "engine/core/Files.h"
#include "engine/scene/World.h"

namespace velmora {

/// An empty world with this build's assets.
struct BenchWorld : World {
    static constexpr double FrameTime = 1.0 / 60;

    BenchWorld() : World({.assets = Files::ProgramFolder().parent_path() / "assets"}) {}
};

} // namespace velmora
