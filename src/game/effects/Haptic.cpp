/*
 * Keeps a set of named sources, each with its remaining seconds, and pulses the device at the
 * timer's interval while the set is not empty. The static calls do nothing without an instance.
 * Switching vibration off silences PlayOnce and refuses new sources, but those already held go on
 * counting down.
 */
#include "game/effects/Haptic.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/save/UserData.h"
#include "game/save/UserSettingData.h"
#include "platform/Platform.h"

namespace velmora {

VELMORA_COMPONENT(Haptic);

namespace {

/// Wait, vibrate and pause, in milliseconds.
constexpr std::array<std::int64_t, 3> WaveTime{0, 3, 0};
constexpr int NoRepeat = -1;

} // namespace

void Haptic::Play(const std::string& id, float seconds) {
    if (const auto haptic = Instance(); haptic && haptic->_isOn) haptic->_sources.try_emplace(id, seconds);
}

void Haptic::Stop(const std::string& id) {
    if (const auto haptic = Instance()) haptic->_sources.erase(id);
}

void Haptic::PlayOnce() {
    if (const auto haptic = Instance(); haptic && haptic->_isOn) CurrentDevice().Vibrate(WaveTime, NoRepeat);
}

void Haptic::SetIsOn(bool isOn) {
    if (const auto haptic = Instance()) haptic->_isOn = isOn;
}

void Haptic::SetInterval(float seconds) {
    if (const auto haptic = Instance()) haptic->_timer.SetDuration(seconds);
}

void Haptic::OnWake() {
    SingletonComponent::OnWake();
    _isOn = UserData::GetFromMain<UserSettingData>().IsHapticOn();
}

void Haptic::OnUpdate() {
    // The timer stands still while there are no sources, so the next one continues from where it
    // stopped.
    if (_sources.empty()) return;
    _timer.Update(Time::Delta());
    if (_timer.IsTimeOut()) {
        _timer.ResetTime();
        PlayOnce();
    }
    for (auto& [id, secondsLeft] : _sources) secondsLeft -= Time::Delta();
    // Only a time below 0 ends a source, so one at exactly 0 lasts for one more update.
    std::erase_if(_sources, [](const auto& source) { return source.second < 0; });
}

} // namespace velmora
