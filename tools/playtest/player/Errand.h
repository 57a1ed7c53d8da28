#pragma once

#include "playtest/player/Chore.h"

#include <optional>
#include <vector>

namespace velmora {

class Hand;

/// A chore under way: it steers the cat to the spot and leaves it standing there.
class Errand {
public:
    enum class State { UnderWay, Done, Failed };

    explicit Errand(Chore chore);

    /// Once in each frame in which the cat can be steered.
    State Advance(Hand& hand);

    const Chore& GetChore() const { return _chore; }
    /// True in the frame in which the cat has come to a stop on the spot and the stick has been let go.
    bool HasJustArrived() const { return _hasJustArrived; }
    /// Once the cat has arrived, and since.
    bool HasStood() const { return _secondsStanding > 0; }
    /// Where it has got to, in words.
    std::string Describe() const;

private:
    /// False once the cat is there.
    bool WalkTo(Vec2 target, Hand& hand);
    bool IsBlocked();

    Chore _chore;
    /// A place beside the pad, to be visited first.
    std::optional<Vec2> _stepAside;
    std::vector<Vec2> _path;
    std::uint32_t _groundRevision = 0;
    float _pathAge = 0;
    float _secondsStanding = 0;
    bool _hasJustArrived = false;
    Vec2 _lastPlace{0};
    float _secondsNearLastPlace = 0;
};

} // namespace velmora
