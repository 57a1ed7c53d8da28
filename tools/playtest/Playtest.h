#pragma once

#include "engine/core/Log.h"
#include "playtest/Journal.h"
#include "playtest/checks/CashAudit.h"
#include "playtest/checks/PayWatch.h"
#include "playtest/checks/StuckWatch.h"
#include "playtest/player/Monkey.h"
#include "playtest/player/Player.h"

#include <atomic>
#include <chrono>
#include <limits>

namespace velmora {

class DesktopPointer;
class Window;

struct PlaytestOptions {
    Player::Manner manner = Player::Manner::Busy;
    Player::Trips trips = Player::Trips::Taken;
    /// With a folder, it gets a picture for every minute of the game, for whatever is stuck, and of the end.
    std::filesystem::path screenshots;
    /// Also prints each of the player's errands.
    bool isVerbose = false;
    /// Prints the play time that the save holds as soon as a hotel is entered, and then a few times a game second.
    bool printsPlaytime = false;
    /// Keeps to the pace of the real clock, as a player's game would, in place of running as fast as it can.
    bool isRealTime = false;
    /// Plays in a visible window, each frame as long as it really takes, and the hand works the system's own pointer,
    /// so that what it does reaches the game through the window as a player's mouse does. Needs a display.
    bool isInWindow = false;
    /// The player judges its stops by what the frame shows; see `Player`. Always so in a window.
    bool isSighted = false;
};

struct PlaytestReport {
    bool isReached = false;
    /// Every hotel finished, whatever the goal was: a game played in spells has come to its end.
    bool isFinished = false;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int errors = 0;
    /// Logged while the monkey had the online services fail, which the game reports as it must.
    int offlineErrors = 0;
    int stuck = 0;
    int pranks = 0;
    double longestGapSeconds = 0;
    double frameMsMedian = 0;
    double frameMsP99 = 0;
    /// The current hotel's cash and all that lies in it or has been paid into its pads, as the run leaves them: what
    /// its last save must hold.
    std::int64_t hotelCash = 0;
    /// Walks that ended with the cat standing on a pad or a bill, and how many of them paid within a second.
    PayWatch::Tally pads;
    PayWatch::Tally bills;
    /// A sighted player's stops on the ground of a chore, as the frame showed them.
    std::map<std::pair<Chore::Ground, Side>, PayWatch::Tally> stopsBySide;
    int unseenStops = 0;

    bool IsPassed() const { return isReached && errors == 0 && stuck == 0; }
    std::string ToJson() const;
};

/// Steps the current world, in which the game has been started, with a player at it and the checks watching.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options);
    ~Playtest();

    /// From now on a monkey gets in the player's way. After the game has been started, as it takes over services.
    void LetMonkeyIn(std::uint64_t seed);

    // Each of these plays on, and gives up, with false, as soon as something is stuck.
    bool PlayUntilInHotel();
    /// See `Goal` for the names.
    bool PlayUntil(const std::string& goal);
    bool PlayFor(double seconds);
    /// One frame. The checks look at every sixtieth.
    bool PlayFrame();

    /// Takes the last picture.
    PlaytestReport Finish(bool isReached);

private:
    bool PlayWhile(const std::function<bool()>& isOn);
    void Step();
    void Inspect();
    void PrintPlaytime();
    void ReportStuck(const std::string& what);
    void ReportFault(const std::string& what);
    void NoteStop(const Errand& errand);
    void TakePicture(std::string_view name);

    PlaytestOptions _options;
    Player _player;
    std::optional<Monkey> _monkey;
    Journal _journal;
    StuckWatch _stuckWatch;
    CashAudit _cashAudit;
    PayWatch _payWatch;
    std::unique_ptr<Window> _window;
    std::unique_ptr<DesktopPointer> _pointer;

    std::atomic<int> _errors = 0;
    std::atomic<int> _offlineErrors = 0;
    std::atomic<bool> _areServicesFailing = false;
    int _framesSinceServicesFailed = std::numeric_limits<int>::max() - 1;
    int _stuck = 0;
    int _pranks = 0;
    bool _hasPrintedPlaytime = false;
    Log::Listener _logListener;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::vector<float> _frameMs;
    int _framesSinceInspection = 0;
    int _minutesPictured = 0;
    int _stopsPictured = 0;
    std::chrono::steady_clock::time_point _lastStep = std::chrono::steady_clock::now();
};

} // namespace velmora
