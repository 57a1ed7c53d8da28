#pragma once

#include "speed/SpeedGame.h"

// Each prints a line of JSON for each run, measured in the fullest hotel with the busy player at work.
namespace velmora::Measurements {

/// A frame's own work (all but the calls into the driver), the whole frame with the driver finished, and the world
/// camera's draw calls, with a window. The walls are rebuilt now and then, and the save is written as on the desktop.
void Frames(const SpeedOptions& options);

/// Game time against wall time, without a window. The player's thinking counts.
void Headless(const SpeedOptions& options);

/// From process start to the first frame drawn in the stage, in a new process for each run, which goes on from a save
/// that stands in the fullest hotel. Frames are stepped without waiting, so the boot's own animations cost only the
/// work of their frames.
void Start(const SpeedOptions& options);
/// The child process of a run of `Start`. With `isPreparing`, it only makes the save.
void StartIn(const SpeedOptions& options, const std::filesystem::path& dataDirectory, bool isPreparing);

/// The process's memory as the game goes on for so many game minutes, then switches stages 50 times.
void Memory(const SpeedOptions& options);

} // namespace velmora::Measurements
