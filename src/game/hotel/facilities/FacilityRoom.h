#pragma once

#include "engine/core/Random.h"
#include "game/hotel/rooms/Room.h"

namespace velmora {

class BillStack;
class Facility;
class GuestUnit;
class WaitingUnitQueue;

/// A room that guests visit after their stay. They line up at it, and it sends each to a free facility.
class FacilityRoom : public Room<UserFacilityRoomData> {
public:
    WaitingUnitQueue& GetWaitingUnitQueue() const { return *waitingUnitQueue; }
    bool IsQueueFull() const;

protected:
    /// An override calls these.
    void OnStart() override;
    Routine UnlockRoutine() override;

    /// Where the guest at the head of the line can go now. Empty while it has to wait.
    virtual Ref<Facility> FindFreeFacility() const = 0;
    /// Sends a guest who has left the line to the facility. It charges nothing.
    virtual void OnChooseFacility(Facility& facility, GuestUnit& guest);
    /// The seconds between two guests who leave the line.
    virtual float DispatchInterval() const { return 0; }

    /// What the guest brought from the last room goes back to the pool.
    static void RemoveGuestsItem(const GuestUnit& guest);
    void ChargeGuest(const GuestUnit& guest) const;

private:
    Routine DistributeRoutine();
    static Routine VisitRoutine(Ref<Facility> facility, Ref<GuestUnit> guest);

    /// Left out by a room whose facilities take the money themselves.
    Ref<BillStack> billStack;
    Ref<WaitingUnitQueue> waitingUnitQueue;

    BOOST_DESCRIBE_CLASS(FacilityRoom, (RoomBase), (), (), (billStack, waitingUnitQueue))
};

/// One of the facilities that pass the test, at random. Empty when none does.
template <class T>
Ref<T> PickFacility(const std::vector<Ref<T>>& facilities, const auto& isFree) {
    std::vector<Ref<T>> free;
    for (const auto& facility : facilities)
        if (isFree(*facility)) free.push_back(facility);
    return free.empty() ? nullptr : Random().Pick(free);
}

} // namespace velmora
