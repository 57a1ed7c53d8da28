#include "playtest/player/Errand.h"

#include "engine/core/Time.h"
#include "engine/path/PathGrid.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/stage/Stage.h"
#include "playtest/player/Hand.h"
#include "playtest/player/Sight.h"
#include "playtest/player/WorkSign.h"

namespace velmora {
namespace {

/// In world units; more than the fastest cat covers in a frame.
constexpr float ArrivalDistance = 0.07F;
/// In cells; clear of the largest pad's zone and of the cat's feet, which reach up to its belly.
constexpr float BesidePad = 1.5F;
/// In world units from the spot: outside the largest pad and pile as drawn on every side, and, where that lies off
/// the walkable floor, as in a corridor, just outside a pad's lower and upper corners.
constexpr std::array ApproachDistances{1.1F, 0.7F};
constexpr float LongestPathAge = 1;
/// More than a whole line of guests takes to serve.
constexpr float Patience = 40;
/// What a person gives a job to show that it has begun, before stepping further in.
constexpr float NudgeSeconds = 1.5F;
constexpr float BlockedDistance = 0.3F;
constexpr float BlockedSeconds = 3;

Vec2 CatsPlace() {
    return Stage::Instance()->TryGetStageDriven<PlayerUnit>()->GetTransform().Position2D();
}

std::optional<Vec2> PlaceBeside(Vec2 pad) {
    for (const Vec2 way : {Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1)})
        if (const Vec2 place = pad + CellToPlane(way * BesidePad); PathGrid::Active()->IsWalkable(place)) return place;
    return {};
}

} // namespace

Errand::Errand(Chore chore, std::optional<Side> comesFrom)
    : _chore(std::move(chore)), _isSighted(comesFrom && _chore.ground != Chore::Ground::None) {
    if (_isSighted) {
        ChooseApproach(*comesFrom);
        return;
    }
    const Vec2 away = glm::abs(PlaneToCell(CatsPlace() - _chore.spot));
    if (_chore.needsEntering && std::max(away.x, away.y) < BesidePad - 0.2F) _stepAside = PlaceBeside(_chore.spot);
}

void Errand::ChooseApproach(Side side) {
    const auto first = std::ranges::find(AllSides, side) - AllSides.begin();
    for (std::size_t turn = 0; turn < AllSides.size(); ++turn) {
        for (const float distance : ApproachDistances) {
            const Vec2 place = _chore.spot + Toward(AllSides[(first + turn) % AllSides.size()]) * distance;
            if (PathGrid::Active()->IsWalkable(place)) {
                _stepAside = place;
                return;
            }
        }
    }
}

Errand::State Errand::Advance(Hand& hand) {
    if (_isSighted) return AdvanceSighted(hand);
    _hasJustArrived = false;
    if (!_chore.subject || _chore.isDone()) return State::Done;

    if (_stepAside && !WalkTo(*_stepAside, hand)) _stepAside.reset();
    if (_stepAside || (_secondsStanding == 0 && WalkTo(_chore.spot, hand)))
        return IsBlocked() ? State::Failed : State::UnderWay;

    hand.Lift();
    _hasJustArrived = _secondsStanding == 0;
    _secondsStanding += Time::UnscaledDelta();
    return _secondsStanding > Patience ? State::Failed : State::UnderWay;
}

Errand::State Errand::AdvanceSighted(Hand& hand) {
    _hasJustArrived = false;
    // A pile goes at the first touch of the cat's reach, before the cat is seen on its mat: a person walks on all the
    // same, and lets go of the stick there.
    if (!_chore.subject || (_chore.isDone() && (_chore.ground != Chore::Ground::Pile || _hasStopped)))
        return State::Done;

    if (_stepAside) {
        // A way round that is blocked is given up for the straight one.
        if (!WalkTo(*_stepAside, hand) || IsBlocked()) {
            _stepAside.reset();
            _secondsNearLastPlace = 0;
        }
        return State::UnderWay;
    }
    if (!_cameFrom) _cameFrom = SideOf(CatsPlace() - _chore.spot);
    if (!_hasStopped) {
        if (Sight::ShowsCatOn(_chore)) {
            Stop(hand, true);
        } else if (!WalkTo(_chore.spot, hand)) {
            Stop(hand, false);
        } else {
            return IsBlocked() ? State::Failed : State::UnderWay;
        }
    }

    if (_isNudging) {
        if (WalkTo(_chore.spot, hand)) return IsBlocked() ? State::Failed : State::UnderWay;
        _isNudging = false;
        _workSign = {};
    }
    hand.Lift();
    _secondsStanding += Time::UnscaledDelta();
    if (_workSign && _secondsStanding > NudgeSeconds && !_workSign()) _isNudging = true;
    return _secondsStanding > Patience ? State::Failed : State::UnderWay;
}

void Errand::Stop(Hand& hand, bool isSeenOn) {
    hand.Lift();
    _hasStopped = true;
    _hasJustArrived = true;
    _wasSeenOn = isSeenOn;
    _workSign = WorkSign(_chore);
    _path.clear();
}

bool Errand::WalkTo(Vec2 target, Hand& hand) {
    const Vec2 place = CatsPlace();
    PathGrid& grid = *PathGrid::Active();
    _pathAge += Time::UnscaledDelta();
    if (_path.empty() || _pathAge > LongestPathAge || _groundRevision != grid.Revision()) {
        _path = grid.FindWalk(place, target, true);
        _pathAge = 0;
        _groundRevision = grid.Revision();
    }

    while (!_path.empty() && glm::distance(place, _path.front()) < ArrivalDistance) _path.erase(_path.begin());
    if (!_path.empty()) hand.Steer(_path.front() - place);
    return !_path.empty();
}

bool Errand::IsBlocked() {
    if (glm::distance(CatsPlace(), _lastPlace) > BlockedDistance) {
        _lastPlace = CatsPlace();
        _secondsNearLastPlace = 0;
    }
    _secondsNearLastPlace += Time::UnscaledDelta();
    return _secondsNearLastPlace > BlockedSeconds;
}

std::string Errand::Describe() const {
    const Vec2 spot = PlaneToCell(_chore.spot);
    const Vec2 cat = PlaneToCell(CatsPlace());
    return fmt::format("{} {} at cell ({:.2f}, {:.2f}), {} at ({:.2f}, {:.2f})", _chore.verb,
                       _chore.subject->Object().Path(), spot.x, spot.y, _secondsStanding > 0 ? "standing" : "walking",
                       cat.x, cat.y);
}

} // namespace velmora
