/*
 * Stores timers by key in two maps, one advanced by the seconds passed in and one measured against
 * the server's clock. Setting or lengthening a timer stores it, marks the record dirty and then
 * emits its key, so handlers find the new value. The update calls pass both kinds through
 * `RetireTimedOut`, which mark nothing dirty themselves.
 */
#include "game/save/UserTimeData.h"

#include "game/foundation/ServerTime.h"
#include "game/tables/BuffTable.h"

namespace velmora {
namespace {

template <class T>
const T* Find(const SavedMap<T>& timers, std::string_view key) {
    const auto found = timers.find(key);
    return found != timers.end() ? &found->second : nullptr;
}

// Copies the keys, so a caller can change the timers while walking the list.
template <class T>
std::vector<std::string> KeysOf(const SavedMap<T>& timers) {
    std::vector<std::string> keys;
    for (const auto& [key, timer] : timers) keys.push_back(key);
    return keys;
}

template <class T>
void RetireTimedOut(SavedMap<T>& timers, const Signal<const std::string&>& onTimeOut) {
    // The keys are gathered first because handlers may start timers and the loop below erases
    // them, either of which could upset a walk over the map.
    std::vector<std::string> timedOut;
    for (const auto& [key, timer] : timers)
        if (timer.IsTimeOut()) timedOut.push_back(key);

    for (const std::string& key : timedOut) {
        onTimeOut.Emit(key);
        // A handler may have started the timer again.
        if (timers.at(key).IsTimeOut()) timers.erase(key);
    }
}

} // namespace

std::vector<std::string> UserTimeData::SessionTimeKeys() const {
    return KeysOf(_entity.SessionTimes);
}

std::vector<std::string> UserTimeData::RealTimeKeys() const {
    return KeysOf(_entity.RealTimes);
}

const SessionTimeData* UserTimeData::GetSessionTimeOrNull(std::string_view key) const {
    return Find(_entity.SessionTimes, key);
}

const RealTimeData* UserTimeData::GetRealTimeOrNull(std::string_view key) const {
    return Find(_entity.RealTimes, key);
}

void UserTimeData::SetSessionTime(const std::string& key, TimeSpan duration) {
    _entity.SessionTimes.insert_or_assign(key, SessionTimeData(duration));
    MarkDirty();
    OnSetSessionTime.Emit(key);
}

void UserTimeData::SetRealTime(const std::string& key, DateTime endTime) {
    _entity.RealTimes.insert_or_assign(key, RealTimeData(ServerTime::Now(), endTime));
    MarkDirty();
    OnSetRealTime.Emit(key);
}

void UserTimeData::AddSessionTime(const std::string& key, TimeSpan duration) {
    if (!GetSessionTimeOrNull(key)) return SetSessionTime(key, duration);
    // Only the duration grows: 60 seconds plus 30 becomes 90, and the time already elapsed stays
    // counted.
    _entity.SessionTimes.at(key).Duration += duration;
    MarkDirty();
    OnSetSessionTime.Emit(key);
}

void UserTimeData::AddRealTime(const std::string& key, TimeSpan duration) {
    if (!GetRealTimeOrNull(key)) return SetRealTime(key, ServerTime::Now() + duration);
    // Extends from the stored end, not from now: an end at 12:00 plus 30 minutes becomes 12:30.
    _entity.RealTimes.at(key).EndTime += duration;
    MarkDirty();
    OnSetRealTime.Emit(key);
}

void UserTimeData::UpdateAllSessionTimes(float seconds) {
    for (auto timer = _entity.SessionTimes.begin(); timer != _entity.SessionTimes.end(); ++timer)
        timer.value().AddElapsedSec(seconds);
    RetireTimedOut(_entity.SessionTimes, OnSessionTimeOut);
}

void UserTimeData::UpdateAllRealTimes() {
    RetireTimedOut(_entity.RealTimes, OnRealTimeOut);
}

bool UserTimeData::HasBuff(BuffType type) const {
    return std::ranges::any_of(BuffTable::Instance(), [&](const BuffTable::Data& buff) {
        const SessionTimeData* timer = GetSessionTimeOrNull(TimeKey::GetByBuffId(buff.Id));
        // A timer that has run out stays in the map until an update retires it, so finding one is
        // not enough.
        return buff.BuffType == type && timer && !timer->IsTimeOut();
    });
}

void UserTimeData::UpdateLastConnectedTime(DateTime time) {
    _entity.LastConnectedTimeTicks.Ticks = time.Ticks();
    MarkDirty();
}

} // namespace velmora
