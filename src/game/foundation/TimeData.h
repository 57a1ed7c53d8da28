#pragma once

#include "game/foundation/ServerTime.h"

#include <boost/describe/class.hpp>

namespace velmora {

/// A saved window of server time, which also passes while the game is closed.
struct RealTimeData {
    RealTimeData() = default;
    RealTimeData(DateTime beginTime, DateTime endTime) : EndTime(endTime), BeginTime(beginTime) {}

    TimeSpan Duration() const { return EndTime - BeginTime; }
    bool IsTimeOut() const { return ServerTime::Now() >= EndTime; }

    /// Negative once the window has ended.
    TimeSpan GetRemainingTime() const { return EndTime - ServerTime::Now(); }

    DateTime EndTime;
    DateTime BeginTime;
};
BOOST_DESCRIBE_STRUCT(RealTimeData, (), (EndTime, BeginTime))

/// A saved duration that only play uses up.
struct SessionTimeData {
    SessionTimeData() = default;
    explicit SessionTimeData(TimeSpan duration) : Duration(duration) {}

    void AddElapsedSec(float sec) { ElapsedSec += sec; }
    bool IsTimeOut() const { return Duration.TotalSeconds() - ElapsedSec <= 0; }

    /// Negative once the time has run out.
    TimeSpan GetRemainingTime() const { return Duration - TimeSpan::FromSeconds(ElapsedSec); }

    TimeSpan Duration;
    double ElapsedSec = 0;
};
BOOST_DESCRIBE_STRUCT(SessionTimeData, (), (Duration, ElapsedSec))

/// The keys under which the save keeps the timers of buffs.
namespace TimeKey {

inline constexpr std::string_view BuffPrefix = "BuffTime_";

inline std::string GetByBuffId(std::string_view buffId) {
    return std::string(BuffPrefix).append(buffId);
}

inline std::string ToBuffId(std::string_view timeKey) {
    std::string id(timeKey);
    for (std::size_t at = 0; (at = id.find(BuffPrefix, at)) != std::string::npos;) id.erase(at, BuffPrefix.size());
    return id;
}

} // namespace TimeKey
} // namespace velmora
