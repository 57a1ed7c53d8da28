#pragma once

#include "game/hotel/units/AnimalAIUnit.h"

namespace velmora {

class FacilityRoom;
class GuestRoom;
class IsometricSortingGroup;

/// A cat that checks in, sleeps, visits a facility room or two, and leaves.
class GuestUnit : public AnimalAIUnit {
public:
    /// Sends the guest from the counter to its stay in the room.
    virtual void AssignToRoom(GuestRoom& targetGuestRoom);
    /// False while the guest still stands in line, even when a room is reserved for it.
    bool IsAssigned() const { return _roomAreaId.has_value(); }

    /// Joins the line of a facility room, or leaves the hotel.
    virtual void ChooseNextFacility();
    /// Joins that room's line, which must not be full.
    void VisitFacilityRoom(FacilityRoom& room);
    /// Walks to the entrance and goes back to the pool.
    Routine Exit();

    IsometricSortingGroup& DrawOrderBinder() const { return *drawOrderBinder; }

    /// Makes the guest a child of a bed, a seat or the like, and takes it out of the isometric sort: it is drawn on the
    /// particle layer at order -1. Under a sorting group, that counts only among the parts of the furniture.
    void EnterFurniture(Transform& holder);
    /// Makes the guest a child of the stage again, sorted like any other unit.
    void LeaveFurniture();

    /// Called once, when the guest has walked out.
    std::function<void()> OnExit;

protected:
    /// An override calls this first.
    void OnEnable() override;

    std::optional<SOTag> _roomAreaId;

private:
    Ref<FacilityRoom> PickFacilityRoom() const;

    Ref<IsometricSortingGroup> drawOrderBinder;

    int _visitedFacilityCount = 0;
    Ref<FacilityRoom> _lastVisitedFacilityRoom;

    BOOST_DESCRIBE_CLASS(GuestUnit, (AnimalAIUnit), (), (), (drawOrderBinder))
};

} // namespace velmora
