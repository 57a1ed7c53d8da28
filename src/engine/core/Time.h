#pragma once

#include "engine/core/PerRun.h"

#include <cstdint>

namespace velmora {

/// The frame clock. It moves only when the world steps, so a run repeats exactly. Times are in seconds.
class Time {
public:
    static constexpr float FixedDelta = 0.02F;

    /// A longer frame counts as this long in game time, so that a stall never causes a burst.
    static constexpr float MaxDelta = 0.1F;

    /// The length of this frame in game time, which the time scale stretches.
    static float Delta() { return Current().delta; }
    static float UnscaledDelta() { return Current().unscaledDelta; }

    /// Game time since the start.
    static double Now() { return Current().now; }
    static double UnscaledNow() { return Current().unscaledNow; }

    /// The monotonic clock: like `UnscaledNow`, but it also counts the whole of every stall.
    static double RealtimeSinceStartup() { return Current().realtime; }

    static std::int64_t FrameCount() { return Current().frameCount; }
    static float Scale() { return Current().scale; }
    static void SetScale(float scale) { Current().scale = scale; }

    /// Starts the next frame, `elapsed` after the last one.
    static void Advance(double elapsed);

private:
    struct State {
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        double now = 0;
        double unscaledNow = 0;
        double realtime = 0;
        std::int64_t frameCount = 0;
    };

    static State& Current() { return PerRun<State>(); }
};

} // namespace velmora
