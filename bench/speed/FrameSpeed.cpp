/*
 * Plays the fullest hotel in an offscreen window and prints one line of frame figures for each
 * run. A run enters the hotel, lets the warm-up pass unmeasured, then takes one sample of each
 * kind per frame until the game time is up. `FrameSamples` keeps these samples and reduces them to
 * percentiles at the end. The loops are bounded by game time, while the samples themselves are
 * wall time.
 */
#include "engine/core/Time.h"
#include "engine/render/GraphicsDevice.h"
#include "game/stage/AutoStageWallBuilder.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "speed/Figures.h"
#include "speed/FullestHotel.h"
#include "speed/Measurements.h"

#include <GLES3/gl3.h>

namespace velmora::Measurements {
namespace {

using Clock = std::chrono::steady_clock;

/// The first frames in a stage upload its pictures to the driver; they are left out.
constexpr double WarmUpSeconds = 2;
/// In a finished hotel nothing opens any more, so the walls are rebuilt this often, as a new room would have them.
constexpr double WallRebuildInterval = 5;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Calls made for other cameras count as 0, so they do not blur the figure for the stage itself.
int WorldDrawCalls(const GraphicsDevice::Statistics& statistics) {
    const Camera* world = &MainCamera::Instance()->Cam();
    int calls = 0;
    for (const auto& [camera, count] : statistics.drawCallsByCamera) calls += camera == world ? count : 0;
    return calls;
}

// Each vector gets one entry per frame. Printing reorders them, so afterwards entries at the same
// index no longer belong to the same frame.
struct FrameSamples {
    std::vector<double> stepMs;
    std::vector<double> drawOwnMs;
    std::vector<double> ownMs;
    std::vector<double> wholeMs;
    std::vector<double> worldDrawCalls;
    std::vector<double> quads;
    int wallRebuilds = 0;

    void Measure(SpeedGame& game) {
        game.Act();
        // The clock starts after the player has acted, so its thinking is in none of the times.
        const Clock::time_point start = Clock::now();
        game.StepWorld();
        const double stepMs = MillisecondsSince(start);
        game.Draw();
        // Drawing calls may return before the driver has done the work. Waiting here puts that
        // work into the whole frame's time and keeps it from spilling into the next frame.
        glFinish();
        wholeMs.push_back(MillisecondsSince(start));
        this->stepMs.push_back(stepMs);
        drawOwnMs.push_back(game.Graphics().LastFrame().ownSeconds * 1000);
        // With a step of 3 ms and 1.5 ms of own drawing work this is 4.5 ms, however long the
        // driver then takes.
        ownMs.push_back(stepMs + drawOwnMs.back());
        worldDrawCalls.push_back(WorldDrawCalls(game.Graphics().LastFrame()));
        quads.push_back(game.Graphics().LastFrame().quads);
    }

    void Print(int run) {
        const double maxDrawCalls = std::ranges::max(worldDrawCalls);
        fmt::print(
            R"({{"run": {}, "frames": {}, "wall_rebuilds": {}, "step_ms_median": {:.3f}, "step_ms_p99": {:.3f}, )"
            R"("draw_own_ms_median": {:.3f}, "draw_own_ms_p99": {:.3f}, "own_ms_median": {:.3f}, "own_ms_p99": {:.3f}, )"
            R"("whole_ms_median": {:.3f}, "whole_ms_p99": {:.3f}, "world_draw_calls_median": {}, )"
            R"("world_draw_calls_max": {}, "quads_median": {}}})"
            "\n",
            run, ownMs.size(), wallRebuilds, Figures::Percentile(stepMs, 0.5), Figures::Percentile(stepMs, 0.99),
            Figures::Percentile(drawOwnMs, 0.5), Figures::Percentile(drawOwnMs, 0.99), Figures::Percentile(ownMs, 0.5),
            Figures::Percentile(ownMs, 0.99), Figures::Percentile(wholeMs, 0.5), Figures::Percentile(wholeMs, 0.99),
            Figures::Percentile(worldDrawCalls, 0.5), maxDrawCalls, Figures::Percentile(quads, 0.5));
        std::fflush(stdout);
    }
};

void MeasureFramesOnce(const SpeedOptions& options, int run) {
    SpeedGame game(options, true);
    game.EnterFullestHotel();
    for (const double end = Time::UnscaledNow() + WarmUpSeconds; Time::UnscaledNow() < end;) {
        game.Step();
        game.Draw();
    }

    FrameSamples samples;
    double nextRebuild = Time::UnscaledNow() + WallRebuildInterval;
    for (const double end = Time::UnscaledNow() + options.minutes * 60; Time::UnscaledNow() < end;) {
        if (Time::UnscaledNow() >= nextRebuild) {
            Stage::Instance()->WallBuilder().RequestRebuild();
            ++samples.wallRebuilds;
            // Adding to the planned time, not to the current one, keeps late frames from shifting
            // later rebuilds. A run of 15 seconds rebuilds at about 5 and 10 seconds.
            nextRebuild += WallRebuildInterval;
        }
        samples.Measure(game);
    }
    // This comes before printing, so a run that ended up in another stage throws and leaves no
    // figures.
    FullestHotel::CheckStillIn();
    samples.Print(run);
    if (!options.picture.empty()) game.Graphics().Capture().SavePng(options.picture);
}

} // namespace

void Frames(const SpeedOptions& options) {
    for (int run = 1; run <= options.runs; ++run) MeasureFramesOnce(options, run);
}

} // namespace velmora::Measurements
