#pragma once

#include "engine/core/DateTime.h"

/// The device's calendar clock. It is the system's until a run hands in its own.
namespace velmora::WallClock {

DateTime UtcNow();
DateTime LocalNow();

/// Local time minus UTC.
TimeSpan UtcOffset();

DateTime ToLocal(DateTime utc);

/// For the rest of the run the clock reads `utcNow` plus the real time that the frames have counted since this call.
void Set(DateTime utcNow, TimeSpan utcOffset = {});

} // namespace velmora::WallClock
