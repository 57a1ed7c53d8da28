#pragma once

#include "engine/core/Time.h"

namespace velmora {

/// Makes a double tap count as one, for a button that stays in reach after it has paid for or changed something.
class DoubleTapGuard {
public:
    /// False for a tap that comes too soon after the last one that was taken.
    bool TakesTap() {
        if (Time::UnscaledNow() < _ignoresTapsUntil) return false;
        _ignoresTapsUntil = Time::UnscaledNow() + DoubleTapSeconds;
        return true;
    }

private:
    static constexpr double DoubleTapSeconds = 0.35;

    double _ignoresTapsUntil = 0;
};

} // namespace velmora
