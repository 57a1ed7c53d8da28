#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Marks its object as one that moves, so that the colliders at and below it set off triggers and are no obstacles.
///
/// A kinematic body is moved by others and passes through everything. Any other moves by its velocity, and the first
/// solid collider on its own object slides along obstacles. Setting its position teleports it.
class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return isKinematic; }

    /// In world units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

private:
    friend class Physics;

    /// Forgets the last steps when something else has moved the object since.
    void FollowTeleport();
    void RecordStep(Vec2 position);
    /// Puts the object between its last two steps, so that it moves evenly at any frame rate.
    void Show(float share);

    bool isKinematic = false;

    Vec2 _velocity{0};
    Vec2 _previous{0};
    Vec2 _current{0};
    Vec2 _shown{0};

    BOOST_DESCRIBE_CLASS(Rigidbody, (Component), (), (), (isKinematic))
};

} // namespace velmora
