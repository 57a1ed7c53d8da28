#include "playtest/player/Errand.h"

#include "engine/core/Time.h"
#include "engine/path/PathGrid.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/stage/Stage.h"
#include "playtest/player/Hand.h"

namespace velmora {
namespace {

/// In world units; more than the fastest cat covers in a frame.
constexpr float ArrivalDistance = 0.07F;
/// In cells; clear of the largest pad's zone and of the cat's feet, which reach up to its belly.
constexpr float BesidePad = 1.5F;
constexpr float LongestPathAge = 1;
/// More than a whole line of guests takes to serve.
constexpr float Patience = 40;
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

Errand::Errand(Chore chore) : _chore(std::move(chore)) {
    const Vec2 away = glm::abs(PlaneToCell(CatsPlace() - _chore.spot));
    if (_chore.needsEntering && std::max(away.x, away.y) < BesidePad - 0.2F) _stepAside = PlaceBeside(_chore.spot);
}

Errand::State Errand::Advance(Hand& hand) {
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
