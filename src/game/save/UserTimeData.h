#pragma once

#include "engine/core/Signal.h"
#include "engine/core/WallClock.h"
#include "game/foundation/Enums.h"
#include "game/foundation/TimeData.h"
#include "game/save/SaveDomain.h"
#include "game/save/SavedMap.h"
#include "game/save/TimeStamp.h"
#include "game/save/UserDataBase.h"

namespace velmora {

struct TimeDataEntity {
    SavedMap<SessionTimeData> SessionTimes;
    SavedMap<RealTimeData> RealTimes;
    double PlaytimeSec = 0;
    TimeStamp LastConnectedTimeTicks;
    DateTime CreateTime = WallClock::UtcNow();
};
BOOST_DESCRIBE_STRUCT(TimeDataEntity, (), (SessionTimes, RealTimes, PlaytimeSec, LastConnectedTimeTicks, CreateTime))

constexpr auto SavedDomains(const TimeDataEntity*) {
    return std::array{FieldDomain{"PlaytimeSec", Domain::Seconds}};
}

/// The named timers and the play time. Session timers run during play; real-time ones run on the server's clock.
class UserTimeData : public UserDataBase<TimeDataEntity> {
public:
    std::vector<std::string> SessionTimeKeys() const;
    std::vector<std::string> RealTimeKeys() const;

    /// The pointer holds only until the timers next change: keep the key instead.
    const SessionTimeData* GetSessionTimeOrNull(std::string_view key) const;
    const RealTimeData* GetRealTimeOrNull(std::string_view key) const;

    void SetSessionTime(const std::string& key, TimeSpan duration);
    void SetRealTime(const std::string& key, DateTime endTime);

    /// Lengthens the timer, or starts it.
    void AddSessionTime(const std::string& key, TimeSpan duration);
    void AddRealTime(const std::string& key, TimeSpan duration);

    /// These announce each timer that has run out while it is still stored, and then remove it.
    void UpdateAllSessionTimes(float seconds);
    void UpdateAllRealTimes();

    /// Whether a buff of the type has a session timer running.
    bool HasBuff(BuffType type) const;

    DateTime LastConnectedTime() const { return DateTime(_entity.LastConnectedTimeTicks.Ticks); }
    std::int64_t LastConnectedTimeTicks() const { return _entity.LastConnectedTimeTicks.Ticks; }

    /// Stamped every second, which is what carries the changes that mark nothing dirty to the file.
    void UpdateLastConnectedTime(DateTime time);

    double PlaytimeSec() const { return _entity.PlaytimeSec; }
    /// Stops at the end of its domain, so that a save mended to it is not mended again.
    void AddPlaytimeSec(float delta) {
        _entity.PlaytimeSec = std::min(_entity.PlaytimeSec + delta, LongestPlaySeconds);
    }
    DateTime CreateTime() const { return _entity.CreateTime; }

    /// 1 during the save's first 24 hours, 2 during the next.
    int CohortDay() const { return (WallClock::UtcNow() - CreateTime()).Days() + 1; }

    /// Each gives the timer's key.
    Signal<const std::string&> OnSetSessionTime;
    Signal<const std::string&> OnSetRealTime;
    Signal<const std::string&> OnSessionTimeOut;
    Signal<const std::string&> OnRealTimeOut;
};

} // namespace velmora
