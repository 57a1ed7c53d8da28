/*
 * Prints the process's memory first over a long stay in one hotel, then over many stage switches.
 * One `MemoryWatch` lives through both parts, so growth adds up across them and the lines can be
 * compared.
 */
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "speed/Figures.h"
#include "speed/FullestHotel.h"
#include "speed/Measurements.h"

namespace velmora::Measurements {
namespace {

constexpr double SampleInterval = 10 * 60;
constexpr int StageSwitches = 50;
constexpr int SwitchesPerSample = 10;
/// How long the player stays in a stage between switches.
constexpr double StayInStage = 10;
/// One frame in so many is drawn, so that the driver holds the pictures that the game shows.
constexpr int FramesPerDrawing = 60;

constexpr std::array StageIds{"Stage_001", "Stage_002", "Stage_003", "Stage_004"};

class MemoryWatch {
public:
    explicit MemoryWatch(const SpeedOptions& options) : _game(options, true) { _game.EnterFullestHotel(); }

    void PlayFor(double seconds) {
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) Frame();
    }

    void SwitchTo(std::string stageId) {
        GameManager::Instance()->LoadStage(std::move(stageId));
        // Waiting goes through `Frame`, so one frame in 60 is drawn during a switch as well.
        FullestHotel::WaitUntilReady([this] { Frame(); });
        ++_switches;
    }

    void Sample() const {
        fmt::print(R"({{"game_minutes": {:.0f}, "stage_switches": {}, "resident_mb": {:.1f}, "peak_mb": {:.1f}}})"
                   "\n",
                   Time::UnscaledNow() / 60, _switches, Figures::ResidentMegabytes(), Figures::PeakResidentMegabytes());
        std::fflush(stdout);
    }

private:
    void Frame() {
        _game.Step();
        if (++_frames % FramesPerDrawing == 0) _game.Draw();
    }

    SpeedGame _game;
    std::int64_t _frames = 0;
    int _switches = 0;
};

} // namespace

void Memory(const SpeedOptions& options) {
    MemoryWatch watch(options);
    watch.Sample();
    for (double played = 0; played < options.minutes * 60; played += SampleInterval) {
        // The last stretch is cut to what is left: 25 minutes are played as 10, 10 and 5, with a
        // sample after each.
        watch.PlayFor(std::min(SampleInterval, options.minutes * 60 - played));
        watch.Sample();
    }
    // This has to come before the switches, which leave the hotel on purpose.
    FullestHotel::CheckStillIn();
    for (int switches = 1; switches <= StageSwitches; ++switches) {
        // Counting from 1, the first switch goes from Stage_004 to Stage_002, then on to 003, 004
        // and 001, so each one loads a different stage from the one before.
        watch.SwitchTo(StageIds[switches % StageIds.size()]);
        watch.PlayFor(StayInStage);
        if (switches % SwitchesPerSample == 0) watch.Sample();
    }
}

} // namespace velmora::Measurements
