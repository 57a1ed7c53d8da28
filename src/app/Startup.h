#pragma once

#include "engine/core/DateTime.h"

#include <filesystem>

// Where the game meets a platform. Each function sets the current world up to boot with its next step; until then a
// test may still replace any service. Each throws when another game is using the data directory.
namespace velmora {

class HeadlessDevice;

/// With sound, a log file and the real clock. An empty path is the user's data folder.
void StartDesktopGame(const std::filesystem::path& dataDirectory);

struct HeadlessOptions {
    std::filesystem::path dataDirectory;
    /// From here the clock moves with the frames.
    DateTime utcNow{2025, 6, 2, 9, 0, 0, DateTimeKind::Utc};
    /// Has the terms and the consent form answered already, so that the boot needs no player.
    bool skipsFirstQuestions = true;
    /// A run is far faster than real time, so by default the save is not written every game second.
    double minSaveIntervalSec = 300;
};

/// The real game and the desktop's services, with no window, no sound device and a clock that repeats.
HeadlessDevice& StartHeadlessGame(const HeadlessOptions& options);

} // namespace velmora
