#pragma once

#include "game/hotel/facilities/StockItemRack.h"

namespace velmora {

class SpriteRenderer;

/// The rack of a room-service item. Its pad is there only while a guest is asking for the item, and it gives the
/// player one.
class RoomServiceItemRack final : public StockItemRack {
public:
    void SetZoneActive(bool isActive) const;

    /// Staff get nothing here.
    RoutineHandle MoveItem(AnimalUnit& /*unit*/, int /*maxAmount*/) override { return {}; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    Routine ItemMoveRoutine(Ref<CarrySlot> slot, int maxAmount) override;

    template <class Event>
    void SetZoneActiveOn(bool isActive);
    void OfferRoomServiceIfUnlocked() const;

    /// The goods on display, which get the item's picture.
    std::vector<Ref<SpriteRenderer>> itemSprites;

    BOOST_DESCRIBE_CLASS(RoomServiceItemRack, (StockItemRack), (), (), (itemSprites))
};

} // namespace velmora
