#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Rigidbody;

/// Pushes the player's body. The push dies away unless its direction is set again each frame.
class MovementController final : public Component {
public:
    float MoveSpeed() const { return _moveSpeed; }
    Vec2 MoveDirection() const { return _moveDirection; }

    void SetDirection(Vec2 direction);
    void SetMoveSpeed(float moveSpeed);
    void SetMoveSpeedMultiplier(float moveSpeedMultiplier);
    /// Keeps the direction.
    void Stop() { _moveVelocity = Vec2(0); }
    /// A knock-back does not die away.
    void AddKnockBack(Vec2 velocity) { _knockBackPower += velocity; }

    /// Ahead of its unit, which replaces the default speed as it is enabled.
    int Priority() const override { return -1; }

private:
    void OnWake() override { SetMoveSpeed(defaultMoveSpeed); }
    void OnFixedUpdate() override;

    void UpdateVelocity() { _moveVelocity = _moveDirection * _moveSpeedMultiplier * _moveSpeed; }

    Ref<Rigidbody> rb;
    float defaultMoveSpeed = 0.5F;

    float _moveSpeedMultiplier = 0;
    float _moveSpeed = 0;
    Vec2 _moveVelocity{0};
    Vec2 _knockBackPower{0};
    Vec2 _moveDirection{0};
    std::int64_t _dampedFrame = -1;

    BOOST_DESCRIBE_CLASS(MovementController, (Component), (), (), (rb, defaultMoveSpeed))
};

} // namespace velmora
