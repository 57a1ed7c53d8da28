#pragma once

#include <functional>
#include <utility>

namespace velmora {

/// A countdown in seconds that its owner steps.
class Timer {
public:
    /// Stays timed out until `ResetTime`.
    explicit Timer(float duration = 0) : _duration(duration) {}

    /// Starts again by itself each time it runs out, dropping the overshoot.
    Timer(float duration, std::function<void()> onTimeOut)
        : OnTimeOut(std::move(onTimeOut)), _duration(duration), _resetAuto(true) {}

    void Update(float time) {
        _elapsed += time;
        if (_elapsed < _duration) return;

        _isTimeOut = true;
        if (OnTimeOut) OnTimeOut();
        if (_resetAuto) ResetTime();
    }

    void ResetTime() {
        _elapsed = 0;
        _isTimeOut = false;
    }

    /// The count so far stays.
    void SetDuration(float duration) { _duration = duration; }

    float Elapsed() const { return _elapsed; }
    float Duration() const { return _duration; }
    bool IsTimeOut() const { return _isTimeOut; }

    /// Called by every `Update` that finds the time run out.
    std::function<void()> OnTimeOut;

private:
    float _elapsed = 0;
    float _duration;
    bool _isTimeOut = false;
    bool _resetAuto = false;
};

} // namespace velmora
