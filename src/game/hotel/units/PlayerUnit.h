#pragma once

#include "game/hotel/staff/ICleanerUnit.h"
#include "game/hotel/units/AnimalUnit.h"

namespace velmora {

class CapsuleCollider;
class CostumeChanger;
class Joystick;

/// The cat that the player steers, with the joystick or the keys.
class PlayerUnit final : public AnimalUnit, public ICleanerUnit {
public:
    /// The size of both reaches at a range of 1: a little wider than the cat's feet and legs as drawn.
    static constexpr Vec2 DefaultColliderSize{0.3F, 0.36F};

    bool IsPlayer() const override { return true; }
    CostumeChanger& GetCostumeChanger() const { return *costumeChanger; }

    float WorkSpeed() const override { return _cleanSpeed; }
    const SOUnitCategoryTag& UnitCategory() const override { return unitCategory; }
    void UpdateStats() override;
    void UpdateMoveSpeedBoostEffect();

    /// Any deflection moves the cat at half speed or more, and one of 0.5 at full speed.
    void OnMoveJoystick(Vec2 relativePoint);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    void UpdateMoveSpeed();
    void OnBuffChanged();

    SOUnitCategoryTag unitCategory;
    Ref<CapsuleCollider> cleaningCollider;
    Ref<CapsuleCollider> cashCollectingCollider;
    Ref<CostumeChanger> costumeChanger;
    Ref<SceneObject> moveSpeedBoostEffect;

    Ref<Joystick> _joystick;
    float _cleanSpeed = 0;
    bool _isSteeredByKeys = false;

    BOOST_DESCRIBE_CLASS(PlayerUnit, (AnimalUnit), (), (),
                         (unitCategory, cleaningCollider, cashCollectingCollider, costumeChanger, moveSpeedBoostEffect))
};

} // namespace velmora
