#pragma once

#include "engine/core/DateTime.h"

/// The clock for all that must not trust the device's own: the server's UTC time, taken once at start-up and advanced
/// by the monotonic clock. Until then it counts from year 1.
namespace velmora::ServerTime {

void Sync(DateTime dateTime);
bool IsSynced();
DateTime SyncedTime();
DateTime Now();

inline bool IsSameDate(DateTime pastDateTime, DateTime now) {
    return pastDateTime.Date() == now.Date();
}

TimeSpan GetTimeUntilNextUtcMidnight();

} // namespace velmora::ServerTime
