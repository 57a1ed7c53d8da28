#pragma once

#include "engine/core/Ref.h"

#include <set>
#include <string>

namespace velmora {

class Stage;

/// Prints a playtest's progress, a line for each hotel entered and each pad paid, and times the gaps between them.
class Journal {
public:
    /// Prints a line with the game time before it.
    static void Write(std::string_view text);

    /// Needs the stage.
    void Look();

    /// Both in seconds. The time spent in a finished hotel does not count.
    double CurrentGap() const { return _currentGap; }
    double LongestGap() const { return _longestGap; }

private:
    void NoteArrival();

    Ref<Stage> _stage;
    std::set<std::string> _paidPads;
    double _arrival = 0;
    std::int64_t _issuedAtArrival = 0;
    double _lastUnlock = 0;
    double _currentGap = 0;
    double _longestGap = 0;
    bool _isFinished = false;
};

} // namespace velmora
