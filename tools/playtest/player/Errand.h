#pragma once

#include "playtest/player/Chore.h"
#include "playtest/player/Side.h"

#include <optional>
#include <vector>

namespace velmora {

class Hand;

/// A chore under way: it steers the cat to the spot and leaves it standing there.
///
/// A sighted errand goes as a person who watches the screen does: it walks round to one side of the spot first, comes
/// in from there, and lets go of the stick as soon as the frame shows the cat on the chore's ground. When nothing is
/// seen to happen there, it walks on to the spot itself.
class Errand {
public:
    enum class State { UnderWay, Done, Failed };

    explicit Errand(Chore chore, std::optional<Side> comesFrom = {});

    /// Once in each frame in which the cat can be steered.
    State Advance(Hand& hand);

    const Chore& GetChore() const { return _chore; }
    /// True in the frame in which the cat has come to a stop on the spot and the stick has been let go.
    bool HasJustArrived() const { return _hasJustArrived; }
    /// Once the cat has arrived, and since.
    bool HasStood() const { return _hasStopped || _secondsStanding > 0; }
    /// For a sighted errand: the side from which the cat came in, once it has.
    std::optional<Side> CameFrom() const { return _cameFrom; }
    /// For a sighted errand that has stopped: whether the frame showed the cat on the ground as it stopped, or it
    /// only got to the spot.
    bool WasSeenOn() const { return _wasSeenOn; }
    /// Where it has got to, in words.
    std::string Describe() const;

private:
    State AdvanceSighted(Hand& hand);
    /// The place on the side, or on the next side round that the cat can walk to.
    void ChooseApproach(Side side);
    void Stop(Hand& hand, bool isSeenOn);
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

    bool _isSighted = false;
    std::optional<Side> _cameFrom;
    bool _hasStopped = false;
    bool _wasSeenOn = false;
    bool _isNudging = false;
    std::function<bool()> _workSign;
};

} // namespace velmora
