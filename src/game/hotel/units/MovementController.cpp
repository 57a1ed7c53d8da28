#include "game/hotel/units/MovementController.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MovementController);

namespace {

/// The share of the push that is left after damping.
constexpr float Retention = 0.6F;
constexpr float RestingSpeed = 0.01F;

} // namespace

void MovementController::SetDirection(Vec2 direction) {
    _moveDirection = direction;
    UpdateVelocity();
}

void MovementController::SetMoveSpeed(float moveSpeed) {
    _moveSpeed = moveSpeed;
    UpdateVelocity();
}

void MovementController::SetMoveSpeedMultiplier(float moveSpeedMultiplier) {
    _moveSpeedMultiplier = moveSpeedMultiplier;
    UpdateVelocity();
}

void MovementController::OnFixedUpdate() {
    // The stick renews the push once a frame. Damping it more often would slow the cat down at low frame rates.
    if (std::exchange(_dampedFrame, Time::FrameCount()) != Time::FrameCount())
        _moveVelocity = glm::length(_moveVelocity) > RestingSpeed ? _moveVelocity * Retention : Vec2(0);
    rb->SetVelocity((_moveVelocity + _knockBackPower) * Time::Scale());
}

} // namespace velmora
