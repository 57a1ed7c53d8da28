#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class PathSeeker;

/// Walks its object to a destination, along paths from the seeker on the same object.
///
/// Every walk ends. Nothing can hold the walker up, a destination that cannot be reached is replaced by the nearest
/// point that can, and it finds a new path when the ground changes or something else moves it.
class PathFollower final : public Component {
public:
    const std::optional<Vec2>& Destination() const { return _destination; }
    /// The path is found at the next update, or by `SearchPath`.
    void SetDestination(Vec2 destination);

    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove);

    /// In world units a second.
    float Speed() const { return speed; }
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }

    void SearchPath();
    /// True while a search waits for the grid's first scan.
    bool IsPathPending() const { return _isPathPending; }
    /// True once it stands at the end of its path to the present destination.
    bool ReachedDestination() const { return !_path.empty() && _next == _path.size(); }

    /// A walk that runs straight up or down the screen keeps the sign of its last x, so it is safe to face by.
    Vec2 Velocity() const { return _velocity; }

    /// Jumps there, and drops the path and the destination.
    void Teleport(Vec3 position);

private:
    void OnDisable() override;
    void OnUpdate() override;

    void DropPath();
    void Walk(float seconds);

    float speed = 1;

    Ref<PathSeeker> _seeker;
    std::optional<Vec2> _destination;
    std::vector<Vec2> _path;
    std::size_t _next = 0;
    /// Where it last put its object.
    Vec2 _position{0};
    Vec2 _velocity{0};
    float _side = -1;
    bool _canMove = true;
    bool _isPathPending = false;

    BOOST_DESCRIBE_CLASS(PathFollower, (Component), (), (), (speed))
};

} // namespace velmora
