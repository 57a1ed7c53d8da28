/*
 * Feeds a single stall from the room's line: the stall counts as free while its own line has
 * space, and a guest sent to it joins that line.
 */
#include "game/hotel/facilities/GaugeFillingFacilityRoom.h"

#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/hotel/facilities/GaugeFillingFacility.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/stage/WallGroup.h"

namespace velmora {

VELMORA_COMPONENT(GaugeFillingFacilityRoom);

void GaugeFillingFacilityRoom::OnStart() {
    // The stall gets a function instead of a number, so the room's charge is read anew for each
    // payment.
    facility->Init(stockItemPrefab, [room = Ref(this)] { return room->GetCharge(); });
    FacilityRoom::OnStart();
}

Ref<Facility> GaugeFillingFacilityRoom::FindFreeFacility() const {
    return facility->GetWaitingUnitQueue().IsFull() ? nullptr : facility;
}

void GaugeFillingFacilityRoom::OnChooseFacility(Facility& /*stall*/, GuestUnit& guest) {
    RemoveGuestsItem(guest);
    facility->GetWaitingUnitQueue().EnqueueUnit(guest);
}

} // namespace velmora
