/*
 * Runs the game frame by frame and gathers what goes wrong on the way. The play calls come down to
 * PlayFrame, which lets the monkey or the player act, steps the world and has the checks look,
 * some after each frame and others once in sixty. Faults and logged errors are counted and the run
 * goes on, while anything stuck ends it. Finish turns the counters, frame times and tallies into
 * the report.
 */
#include "playtest/Playtest.h"

#include "engine/core/Time.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/World.h"
#include "game/save/UserData.h"
#include "platform/desktop/Window.h"
#include "playtest/Goal.h"
#include "playtest/Hotel.h"
#include "playtest/checks/PurseWatch.h"
#include "playtest/player/DesktopPointer.h"

#include <thread>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int FramesPerSecond = 60;
/// A request that failed is answered on a later frame, so its error may come just after the services are back.
constexpr int FramesOfLateFailures = FramesPerSecond;
constexpr int FramesPerPlaytimePrint = FramesPerSecond / 4;
/// A run towards a goal gives up when no pad has been paid for this long.
constexpr double LongestWaitForUnlock = 15 * 60;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Picks a measured value without interpolating: for the median of 100 values, 0.5 * 99 is cut to
// index 49. The caller's vector is reordered, so the order of the frames is lost afterwards.
double Percentile(std::vector<float>& values, double share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

} // namespace

std::string PlaytestReport::ToJson() const {
    std::vector<std::string> bySide;
    for (const auto& [where, tally] : stopsBySide)
        bySide.push_back(fmt::format(R"({{"ground": "{}", "side": "{}", "stops": {}, "in_time": {}}})",
                                     PayWatch::NameOf(where.first), NameOf(where.second), tally.stops,
                                     tally.paidInTime));
    return fmt::format(
        R"({{"reached": {}, "finished": {}, "game_seconds": {:.1f}, "wall_seconds": {:.1f}, "errors": {}, )"
        R"("offline_errors": {}, "stuck": {}, "pranks": {}, "longest_gap_seconds": {:.1f}, "frame_ms_median": {:.3f}, )"
        R"("frame_ms_p99": {:.3f}, "hotel_cash": {}, "stops_on_pads": {}, "pads_paid_in_a_second": {}, )"
        R"("stops_on_bills": {}, "bills_taken_in_a_second": {}, "stops_by_side": [{}], "unseen_stops": {}}})",
        isReached, isFinished, gameSeconds, wallSeconds, errors, offlineErrors, stuck, pranks, longestGapSeconds,
        frameMsMedian, frameMsP99, hotelCash, pads.stops, pads.paidInTime, bills.stops, bills.paidInTime,
        fmt::join(bySide, ", "), unseenStops);
}

Playtest::Playtest(PlaytestOptions options)
    : _options(std::move(options)), _player(_options.manner, _options.trips, _options.isSighted || _options.isInWindow),
      _logListener([this](Log::Level level, std::string_view) {
          // The flag is read at the moment of logging, so Step has to set it before the world
          // runs.
          if (level >= Log::Level::Error) ++(_areServicesFailing ? _offlineErrors : _errors);
      }) {
    _player.onErrandFailed = [this](const std::string& errand) { ReportStuck("the player cannot " + errand); };
    if (_options.isVerbose) _player.onErrandBegun = [](const std::string& errand) { Journal::Write("  " + errand); };
    _player.onStopped = [this](const Errand& errand) { NoteStop(errand); };
    if (_options.isInWindow) {
        _window = std::make_unique<Window>(Window::Mode::Visible);
        _pointer = std::make_unique<DesktopPointer>(*_window);
        // The player's input now takes the window's route, and Step collects it with TakeInput.
        _player.SendInputThrough([this](const InputEvent& event) { _pointer->Send(event); });
    } else if (!_options.screenshots.empty()) {
        // Gives TakePicture something to capture. With no pointer set, the world still advances by
        // a fixed 1/60 s a frame.
        _window = std::make_unique<Window>(Window::Mode::Offscreen);
    }
}

// Defined here because the header merely forward-declares Window and DesktopPointer, and
// unique_ptr needs the complete types to delete them.
Playtest::~Playtest() = default;

// Replaces the failure handler that the constructor set, so from here on a failed errand no longer
// ends the run as stuck.
void Playtest::LetMonkeyIn(std::uint64_t seed) {
    _monkey.emplace(seed);
    _monkey->onPrank = [this](const std::string& prank) {
        ++_pranks;
        if (_options.isVerbose) Journal::Write("  monkey: " + prank);
    };
    // A prank may well spoil what the player is doing.
    _player.onErrandFailed = [this](const std::string& errand) {
        if (_options.isVerbose) Journal::Write("  spoilt: " + errand);
    };
}

bool Playtest::PlayUntilInHotel() {
    return PlayWhile([] { return !Hotel::IsReady(); });
}

bool Playtest::PlayUntil(const std::string& goal) {
    if (!PlayUntilInHotel()) return false;
    double lastBusy = Time::UnscaledNow();
    // The goal is built after the wait for the hotel, since a pad's name is looked up in the
    // current stage.
    return PlayWhile([&, goal = Goal(goal)] {
        // The journal's gap rests at 0 once a hotel is finished, so the time since it was last
        // above 0 is limited too. If the last pad is paid at 1000 s and no other hotel follows,
        // the run counts as stuck soon after 1900 s.
        if (_journal.CurrentGap() > 0) lastBusy = Time::UnscaledNow();
        if (std::max(_journal.CurrentGap(), Time::UnscaledNow() - lastBusy) > LongestWaitForUnlock)
            ReportStuck("nothing gets unlocked any more");
        return !goal.IsReached();
    });
}

bool Playtest::PlayFor(double seconds) {
    return PlayWhile([end = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() < end; });
}

// Asks the condition once per batch of 60 frames, so even a wait of 0.1 s plays a whole batch
// unless something gets stuck. A condition that reports stuck itself may still return true; the
// inner test then keeps the batch from starting.
bool Playtest::PlayWhile(const std::function<bool()>& isOn) {
    // A closed window ends the game as it ends a player's.
    while (isOn() && _stuck == 0 && !World::Current().IsQuitRequested()) {
        for (int frame = 0; frame < FramesPerSecond && _stuck == 0; ++frame) PlayFrame();
    }
    // A quit gives false as well, though nothing is stuck.
    return _stuck == 0 && !World::Current().IsQuitRequested();
}

bool Playtest::PlayFrame() {
    Step();
    // The count carries over between calls, so a caller that plays single frames gets inspections
    // at the same rate.
    if (++_framesSinceInspection == FramesPerSecond) {
        _framesSinceInspection = 0;
        Inspect();
    }
    return _stuck == 0;
}

void Playtest::Step() {
    // The player gets its turn only in frames where the monkey's Act gives false.
    if (!_monkey || !_monkey->Act()) _player.Act();
    const bool isFailing = _monkey && _monkey->AreServicesFailing();
    // Holds 1 while the services fail, then climbs by one a frame: 2 to 60 still count as failing,
    // and 61 ends it. The min keeps it at 61 from then on, and brings the huge starting value down
    // to that in the first frame.
    _framesSinceServicesFailed = isFailing ? 0 : std::min(_framesSinceServicesFailed, FramesOfLateFailures) + 1;
    _areServicesFailing = _framesSinceServicesFailed <= FramesOfLateFailures;
    const Clock::time_point start = Clock::now();
    if (_pointer) {
        _window->TakeInput(World::Current());
        // The real time between the starts of two steps, so a slow frame is followed by a longer
        // step.
        World::Current().Step(SecondsSince(std::exchange(_lastStep, start)));
        _window->Present();
    } else {
        World::Current().Step(1.0 / FramesPerSecond);
    }
    _frameMs.push_back(static_cast<float>(SecondsSince(start) * 1000));
    // Deadlines count from _start, not from the last frame: frame 90 is due at 1.5 s. After a slow
    // frame, sleep_until returns at once until the run has caught up.
    if (_options.isRealTime || _pointer)
        std::this_thread::sleep_until(
            _start + std::chrono::duration<double>(static_cast<double>(_frameMs.size()) / FramesPerSecond));
    // Comes after the world's step, so that a payment made in this frame is seen in it.
    for (const std::string& fault : _payWatch.Look()) ReportFault(fault);

    _cashAudit.NotePopups();
    // IsReady is tested before the exchange, so the first print waits for a hotel. After that,
    // frame counts divisible by 15 print.
    if (_options.printsPlaytime && Hotel::IsReady() &&
        (!std::exchange(_hasPrintedPlaytime, true) || _frameMs.size() % FramesPerPlaytimePrint == 0))
        PrintPlaytime();
    // A jump over several minutes gives one picture, named after the latest.
    if (const int minute = static_cast<int>(Time::UnscaledNow() / 60); minute > _minutesPictured) {
        _minutesPictured = minute;
        TakePicture(fmt::format("minute-{:03}", minute));
    }
}

void Playtest::PrintPlaytime() {
    // The line must be out before the process can be killed.
    fmt::print("playtime {:.3f}\n", UserData::GetFromMain<UserTimeData>().PlaytimeSec());
    std::fflush(stdout);
}

void Playtest::Inspect() {
    // The journal reads through the stage, which may be null until a hotel is ready.
    if (Hotel::IsReady()) _journal.Look();
    if (const auto fault = _cashAudit.Look()) ReportFault(*fault);
    for (const std::string& what : _stuckWatch.Look()) ReportStuck(what);
    for (const std::string& fault : PurseWatch::Look()) ReportFault(fault);
}

void Playtest::ReportStuck(const std::string& what) {
    Journal::Write("Stuck: " + what);
    // Raising the count is what stops the play loops. It also numbers the picture, from 1.
    TakePicture(fmt::format("stuck-{}", ++_stuck));
}

void Playtest::ReportFault(const std::string& what) {
    Journal::Write("Fault: " + what);
    ++_errors;
}

/// A sighted stop gets a picture, so that one can look at what the frame showed as the stick was let go.
void Playtest::NoteStop(const Errand& errand) {
    // Told before the early return, as it also judges stops on pads and bills that have no side.
    _payWatch.OnStopped(errand);
    const std::optional<Side> side = errand.CameFrom();
    if (!side) return;
    const Chore& chore = errand.GetChore();
    const std::string name = fmt::format("stop-{:04}-{}-from-{}{}", ++_stopsPictured, PayWatch::NameOf(chore.ground),
                                         NameOf(*side), errand.WasSeenOn() ? "" : "-unseen");
    if (_options.isVerbose) Journal::Write(fmt::format("  {}: {}", name, chore.subject->Object().Path()));
    // A ground such as "stock pad" brings a space, which becomes a dash in the file name but stays
    // in the journal.
    std::string file = name;
    std::ranges::replace(file, ' ', '-');
    TakePicture(file);
}

void Playtest::TakePicture(std::string_view name) {
    if (_window && !_options.screenshots.empty())
        _window->Graphics().Capture().SavePng(_options.screenshots / fmt::format("{}.png", name));
}

PlaytestReport Playtest::Finish(bool isReached) {
    TakePicture("last");
    // The end counts as reached only while a hotel is ready, so a run that stops during loading
    // reports isFinished as false.
    return {.isReached = isReached,
            .isFinished = Goal(std::string(Goal::End)).IsReached(),
            .gameSeconds = Time::UnscaledNow(),
            .wallSeconds = SecondsSince(_start),
            .errors = _errors,
            .offlineErrors = _offlineErrors,
            .stuck = _stuck,
            .pranks = _pranks,
            .longestGapSeconds = _journal.LongestGap(),
            .frameMsMedian = Percentile(_frameMs, 0.5),
            .frameMsP99 = Percentile(_frameMs, 0.99),
            .hotelCash = CashAudit::HotelCash(),
            .pads = _payWatch.Pads(),
            .bills = _payWatch.Bills(),
            .stopsBySide = _payWatch.BySide(),
            .unseenStops = _payWatch.Unseen()};
}

} // namespace velmora
