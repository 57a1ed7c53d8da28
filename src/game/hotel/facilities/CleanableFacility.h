#pragma once

#include "game/hotel/facilities/Facility.h"

namespace velmora {

class CleanableObject;
class SpriteRenderer;
class StockItem;

/// A facility of a self-serving room. The guest brings an item from the shelf, and each use leaves it dirty.
class CleanableFacility : public Facility {
public:
    /// Whether its room has opened it.
    bool IsActive() const { return root->IsActiveSelf(); }
    void SetActive(bool isActive) { root->SetActive(isActive); }

    bool IsDirty() const;
    CleanableObject& GetCleanableObject() const { return *cleanableObject; }

    /// The room clears the reservation.
    Routine UseFacilityRoutine(Ref<GuestUnit> guest) override;

protected:
    static constexpr float TossDuration = 0.2F;
    static constexpr float TossHeight = 0.2F;

    /// Takes what the guest brought off its stack. Empty when it carries nothing.
    Ref<StockItem> TakeItem(const GuestUnit& guest) const;
    /// Tosses an item to a point, where it fades and goes back to the pool. Does nothing without an item.
    static void TossAway(const Ref<StockItem>& item, Vec3 to);

private:
    Ref<SceneObject> root;
    Ref<CleanableObject> cleanableObject;

    BOOST_DESCRIBE_CLASS(CleanableFacility, (Facility), (), (), (root, cleanableObject))
};

/// A tub to soak in.
class CleanableFacilityBathPoint final : public CleanableFacility {
    Routine AnimateOnUseRoutine(Ref<GuestUnit> guest) override;

    Ref<Transform> unitInBathHolder;
    /// The water and the rim, which are drawn over a bather.
    Ref<SceneObject> front;

    BOOST_DESCRIBE_CLASS(CleanableFacilityBathPoint, (CleanableFacility), (), (), (unitInBathHolder, front))
};

/// A grill at which the guest cooks.
class CleanableFacilityBarbequeGrill final : public CleanableFacility {
    void OnWake() override { SetGrilling(false); }
    Routine AnimateOnUseRoutine(Ref<GuestUnit> guest) override;

    void SetGrilling(bool isGrilling) const;

    Ref<SceneObject> steamParticleRoot;
    Ref<SpriteRenderer> meatSpriteRenderer;

    BOOST_DESCRIBE_CLASS(CleanableFacilityBarbequeGrill, (CleanableFacility), (), (),
                         (steamParticleRoot, meatSpriteRenderer))
};

/// A lounger by a pool. Half of the guests lie on it, and the others swim.
class CleanableFacilitySunbed final : public CleanableFacility {
    Routine AnimateOnUseRoutine(Ref<GuestUnit> guest) override;

    Routine LieRoutine(Ref<GuestUnit> guest);
    Routine SwimRoutine(Ref<GuestUnit> guest);
    bool FacesRight() const { return model->Position().x < unitOnChairHolder->Position().x; }

    Ref<Transform> unitOnChairHolder;
    Ref<Transform> unitReadyDivingHolder;
    Ref<Transform> divingSpot;
    Vec3 tubeOffset{-0.018F, 0.049F, 0};

    BOOST_DESCRIBE_CLASS(CleanableFacilitySunbed, (CleanableFacility), (), (),
                         (unitOnChairHolder, unitReadyDivingHolder, divingSpot, tubeOffset))
};

} // namespace velmora
