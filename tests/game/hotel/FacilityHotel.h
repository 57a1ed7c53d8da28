#pragma once

#include "SmallHotel.h"
#include "game/hotel/facilities/FacilityRoom.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"

namespace velmora {

/// A lobby, a bedroom, a warehouse and one facility room. Its staff are hired by the pads below.
class FacilityHotel : public SmallHotel {
protected:
    /// A template of Prefabs/Hotel/Rooms, the hotel whose art it wears, and what it is stocked with.
    struct Kind {
        std::string name;
        std::string stage = "Stage_001";
        std::string stock = "ToiletPaper";
    };

    static constexpr const char* RoomPad = "Foothold_10";
    static constexpr const char* AdditionPad = "Foothold_11";
    static constexpr const char* PorterPad = "Foothold_13";
    static constexpr const char* SecondPorterPad = "Foothold_14";
    /// Hires the room's cleaner, its stall worker or its first waiter.
    static constexpr const char* WorkerPad = "Foothold_15";
    static constexpr const char* SecondWaiterPad = "Foothold_16";
    static constexpr const char* RoomServicePad = "Foothold_25";
    /// Opens the locked neighbour and hires its cleaner: never paid.
    static constexpr const char* NeighbourPad = "Foothold_17";
    static constexpr std::int64_t Charge = 30;

    static const std::vector<Kind>& AllKinds();
    static const Kind& KindNamed(std::string_view name);

    /// Starts a new game in which these pads have been paid. A locked neighbour is a second facility room, Facility_1,
    /// after the first in the hotel, with a rack of its stock in the warehouse.
    void Open(const Kind& kind, const std::vector<const char*>& paidPads = {RoomPad},
              const Kind* lockedNeighbour = nullptr);

    template <class T = FacilityRoom>
    static T& TheRoom() {
        return *TheStage().GetComponentInChildren<T>();
    }
    /// The first of its kind in the facility room.
    template <class T>
    static T& First() {
        return *TheRoom().GetComponentInChildren<T>(Inactive::Include);
    }
    static std::int64_t Earned();
    static CarrySlot& PlayerStack() { return *The<PlayerUnit>().GetCarrySlot(); }
    static void Hand(const AnimalUnit& unit, std::initializer_list<const char*> items);

    /// Lets a new guest join the room's line from the corridor.
    Ref<GuestUnit> SendGuest();
    int GuestsGone() const { return _guestsGone; }

private:
    int _guestsGone = 0;
};

} // namespace velmora
