/*
 * Tells the date and time, from the system until `Set` stores a setting for the run. From then on
 * it is a stored startup plus the frame clock's real time, so it moves only when frames advance.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace velmora::WallClock {
namespace {

struct Setting {
    /// What the clock read when the frame clock stood at zero.
    DateTime startup;
    TimeSpan utcOffset;
};

std::optional<Setting>& CurrentSetting() {
    return PerRun<std::optional<Setting>>();
}

DateTime SystemNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

TimeSpan SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // `tm_gmtoff` counts seconds east of UTC. When the conversion fails, local time equals UTC.
    return TimeSpan(localtime_r(&now, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0);
}

} // namespace

DateTime UtcNow() {
    const auto& setting = CurrentSetting();
    const DateTime now = setting ? setting->startup.AddSeconds(Time::RealtimeSinceStartup()) : SystemNow();
    return DateTime(now.Ticks(), DateTimeKind::Utc);
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

TimeSpan UtcOffset() {
    const auto& setting = CurrentSetting();
    return setting ? setting->utcOffset : SystemUtcOffset();
}

DateTime ToLocal(DateTime utc) {
    return DateTime((utc + UtcOffset()).Ticks(), DateTimeKind::Local);
}

void Set(DateTime utcNow, TimeSpan utcOffset) {
    // Takes off the real time already counted, since `UtcNow` adds it back: set to 12:00:00 after
    // 30 s, the startup is 11:59:30.
    CurrentSetting() = Setting{utcNow.AddSeconds(-Time::RealtimeSinceStartup()), utcOffset};
}

} // namespace velmora::WallClock
