/*
 * Moves an object along a path, one stride per update. Setting a destination only drops the old
 * path; the next `OnUpdate` that may move asks the seeker for a new one, and `Walk` then advances
 * `_position` and derives the velocity. `_next` is the point being walked to, and `_side` outlives
 * paths so that the walker keeps facing the same way at rest.
 */
#include "engine/path/PathFollower.h"

#include "engine/core/Time.h"
#include "engine/path/PathSeeker.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PathFollower);

namespace {

/// Moved farther than this by something else, the walker no longer trusts its path.
constexpr float StrayDistance = 0.05F;

/// A leg that gains less than this sideways does not turn the walker round.
constexpr float TurnDistance = 0.06F;

/// The sideways speed that is reported when only the side matters.
constexpr float HintSpeed = 1e-4F;

} // namespace

void PathFollower::SetDestination(Vec2 destination) {
    DropPath();
    _destination = destination;
}

void PathFollower::SetCanMove(bool canMove) {
    _canMove = canMove;
    if (!canMove) _velocity = {_side * HintSpeed, 0};
}

void PathFollower::SearchPath() {
    if (!_destination) return;
    if (!_seeker) _seeker = GetComponent<PathSeeker>();
    if (!_seeker) _seeker = Object().AddComponent<PathSeeker>();

    DropPath();
    auto path = _seeker->FindPath(*_destination);
    // Without an answer the search stays pending, and `OnUpdate` asks again.
    _isPathPending = !path;
    if (!path) return;
    _path = std::move(*path);
    // Point 0 is where the walk begins, so the first target is point 1.
    _next = 1;
    _position = _path.front();
}

void PathFollower::Teleport(Vec3 position) {
    GetTransform().SetPosition(position);
    DropPath();
    // Otherwise the next update would search a way back to the old destination.
    _destination.reset();
}

void PathFollower::OnDisable() {
    DropPath();
}

void PathFollower::DropPath() {
    _path.clear();
    _next = 0;
    _isPathPending = false;
    _velocity = {_side * HintSpeed, 0};
}

void PathFollower::OnUpdate() {
    if (_isPathPending) SearchPath();
    if (!_canMove || !_destination || ReachedDestination()) return;

    // The order matters: `_seeker` is set by `SearchPath`, so it is known to be there once a path
    // is.
    if (_path.empty() || _seeker->IsPathStale() ||
        glm::distance(GetTransform().Position2D(), _position) > StrayDistance)
        SearchPath();
    if (!_path.empty()) Walk(Time::Delta());
}

void PathFollower::Walk(float seconds) {
    Vec2 heading(0);
    // One stride can pass several points: a stride of 0.5 over legs of 0.2 and 0.6 finishes the
    // first and goes 0.3 into the second.
    for (float stride = speed * seconds; _next < _path.size(); ++_next) {
        const Vec2 rest = _path[_next] - _position;
        const float distance = glm::length(rest);
        if (std::abs(rest.x) > TurnDistance) _side = glm::sign(rest.x);
        heading = Normalized(rest);
        if (distance > stride) {
            _position += heading * stride;
            break;
        }
        _position = _path[_next];
        stride -= distance;
    }
    GetTransform().SetPosition(_position);

    _velocity = ReachedDestination() ? Vec2(0) : heading * speed;
    // With no sideways speed, or with a leg too short sideways to turn the walker, the hint
    // replaces it and the reported side stays the same.
    if (_velocity.x * _side <= 0) _velocity.x = _side * HintSpeed;
}

} // namespace velmora
