#pragma once

#include "engine/core/Routine.h"

/// Has the store replace the running game with its newest version.
namespace velmora::InAppUpdateManager {

/// Ends only when no update took over the game.
Routine CheckForUpdate();

} // namespace velmora::InAppUpdateManager
