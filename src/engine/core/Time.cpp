/*
 * Steps the frame clock: a frame of 0.5 s at scale 2 adds 0.1 unscaled, 0.2 game and 0.5 real
 * seconds.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace velmora {

void Time::Advance(double elapsed) {
    State& clock = Current();
    clock.unscaledDelta = std::min(static_cast<float>(elapsed), MaxDelta);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
    clock.unscaledNow += clock.unscaledDelta;
    clock.realtime += elapsed;
    ++clock.frameCount;
}

} // namespace velmora
