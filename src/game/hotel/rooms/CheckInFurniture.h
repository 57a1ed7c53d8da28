#pragma once

#include "game/hotel/rooms/CleanableObject.h"

namespace velmora {

class GuestUnit;
class IsometricObject;
class Particle;
class Sortable;

/// The role of the furniture that a guest uses in its room.
class ICheckInTargetObject {
public:
    virtual ~ICheckInTargetObject() = default;

    /// Where the guest walks to.
    virtual Transform& UnitCheckInPlaceHolder() const = 0;
    virtual Routine AnimateOnCheckIn(Ref<GuestUnit> guestUnit) = 0;
    /// Lets go of the guest after that routine has been stopped.
    virtual void CancelAnimation() = 0;
};

/// A bed, in which the guest sleeps under a blanket.
class CleanableObjectBed : public CleanableObject, public ICheckInTargetObject {
public:
    /// Beside the bed: the mattress is not walkable, and the nearest point that is might lie behind a wall.
    Transform& UnitCheckInPlaceHolder() const override { return UnitPlaceHolder(); }
    Routine AnimateOnCheckIn(Ref<GuestUnit> guestUnit) override;
    void CancelAnimation() override;

protected:
    void SetBlanketSpriteOrder(int order);

private:
    void GetUp();

    /// A sprite or a sorting group.
    Ref<Sortable> blanketSprite;
    Ref<Transform> sleepUnitPlaceHolder;

    Ref<GuestUnit> _guestUnit;
    Ref<Particle> _sleepingParticle;

    BOOST_DESCRIBE_CLASS(CleanableObjectBed, (CleanableObject), (), (), (blanketSprite, sleepUnitPlaceHolder))
};

/// A bed whose blanket is drawn just in front of its frame.
class CleanableObjectBedWithFrame final : public CleanableObjectBed {
    void OnEnable() override;
    void OnDisable() override;

    Ref<IsometricObject> bedFrame;

    BOOST_DESCRIBE_CLASS(CleanableObjectBedWithFrame, (CleanableObjectBed), (), (), (bedFrame))
};

/// A meal, which the guest eats in place of sleeping.
class CleanableObjectPlate final : public CleanableObject, public ICheckInTargetObject {
public:
    Transform& UnitCheckInPlaceHolder() const override { return *unitCheckInPlaceHolder; }
    Routine AnimateOnCheckIn(Ref<GuestUnit> guestUnit) override;
    void CancelAnimation() override;

private:
    Ref<Transform> unitCheckInPlaceHolder;

    Ref<GuestUnit> _guestUnit;

    BOOST_DESCRIBE_CLASS(CleanableObjectPlate, (CleanableObject), (), (), (unitCheckInPlaceHolder))
};

} // namespace velmora
