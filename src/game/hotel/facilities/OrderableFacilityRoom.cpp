/*
 * Sets up the restaurant's seats and finds guests a place. On start the racks' item types become
 * the menu that the seats share, together with a callback to this room's charge; once unlocked,
 * the room makes itself known to the waiters of its stage.
 */
#include "game/hotel/facilities/OrderableFacilityRoom.h"

#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/hotel/facilities/OrderableFacility.h"
#include "game/hotel/facilities/StockItemRack.h"
#include "game/hotel/facilities/StockItemTrashBin.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/staff/WaiterRegistry.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/stage/Stage.h"
#include "game/stage/WallGroup.h"

namespace velmora {

VELMORA_COMPONENT(OrderableFacilityRoom);

Ref<StockItemRack> OrderableFacilityRoom::RackOf(StockItemType type) const {
    // If two racks hold the same type, the first in the list wins.
    for (const auto& rack : itemRacks)
        if (rack->ItemType() == type) return rack;
    return {};
}

void OrderableFacilityRoom::OnStart() {
    std::vector<StockItemType> menu;
    for (const auto& rack : itemRacks) menu.push_back(rack->ItemType());
    // Seats get their menu before the base class starts, so none is without one by then.
    for (const auto& seat : facilities) seat->Init(menu, [room = Ref(this)] { return room->GetCharge(); });
    FacilityRoom::OnStart();
}

void OrderableFacilityRoom::OnUnlockFinish() {
    FacilityRoom::OnUnlockFinish();
    WaiterRegistry::Of(*_stage).SetRestaurant(*this);
}

Ref<Facility> OrderableFacilityRoom::FindFreeFacility() const {
    return PickFacility(facilities, [](const Facility& seat) { return !seat.IsReserved(); });
}

} // namespace velmora
