/*
 * Stores the server's time with the monotonic reading taken at that moment, and derives the
 * present from the seconds since.
 */
#include "game/foundation/ServerTime.h"

#include "engine/core/Time.h"

namespace velmora::ServerTime {
namespace {

struct LastSync {
    DateTime syncedTime;
    double realtimeSinceStartup = 0;
};

} // namespace

void Sync(DateTime dateTime) {
    PerRun<LastSync>() = {dateTime, Time::RealtimeSinceStartup()};
}

bool IsSynced() {
    return SyncedTime() != DateTime();
}

DateTime SyncedTime() {
    return PerRun<LastSync>().syncedTime;
}

DateTime Now() {
    const float elapsed = static_cast<float>(Time::RealtimeSinceStartup() - PerRun<LastSync>().realtimeSinceStartup);
    return SyncedTime().AddSeconds(elapsed);
}

TimeSpan GetTimeUntilNextUtcMidnight() {
    // At 21:30 this is two and a half hours; at midnight exactly, a full day.
    return TimeSpan::FromDays(1) - Now().TimeOfDay();
}

} // namespace velmora::ServerTime
