#pragma once

#include "game/hotel/facilities/StockFacilityRoom.h"
#include "game/hotel/rooms/ICleanableRoom.h"

namespace velmora {

class CleanableFacility;
class CleanerUnit;

/// A room in which a guest takes an item from a shelf, and then uses a facility with it and leaves that dirty.
class SelfServingFacilityRoom final : public StockFacilityRoom, public ICleanableRoom {
public:
    bool IsUnlocked() const override { return StageDrivenBehavior::IsUnlocked(); }
    bool IsDirty() const override { return _isDirty; }
    std::vector<Ref<CleanableObject>> CleanableObjects() const override;

    const std::vector<Ref<CleanableFacility>>& CleanableFacilities() const { return cleanableFacilities; }

private:
    void OnStart() override;
    Routine LevelUpRoutine() override;
    Ref<Facility> FindFreeFacility() const override;
    void OnChooseFacility(Facility& shelf, GuestUnit& guest) override;
    float DispatchInterval() const override { return 0.3F; }

    bool ShouldBeOpen(std::size_t index) const;
    void UpdateIsDirty();
    Routine UseFacilityWithItemRoutine(Ref<Facility> shelf, Ref<GuestUnit> guest);

    /// Works for this room alone. May be left out.
    Ref<CleanerUnit> cleanerUnit;
    /// The last ones open with the level-up conditions, one with each.
    std::vector<Ref<CleanableFacility>> cleanableFacilities;

    bool _isDirty = false;

    BOOST_DESCRIBE_CLASS(SelfServingFacilityRoom, (StockFacilityRoom), (), (), (cleanerUnit, cleanableFacilities))
};

} // namespace velmora
