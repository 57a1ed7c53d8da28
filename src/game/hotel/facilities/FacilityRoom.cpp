/*
 * Hands waiting guests to free facilities, one after another. DistributeRoutine, started by
 * OnStart, loops until it has both a guest and a free facility. OnChooseFacility then reserves the
 * facility and starts the visit as a routine of its own, so the loop goes on and several guests
 * can be served at once.
 */
#include "game/hotel/facilities/FacilityRoom.h"

#include "game/effects/AudioManager.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/facilities/Facility.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/StockItem.h"
#include "game/hotel/units/WaitingUnitQueue.h"

namespace velmora {

bool FacilityRoom::IsQueueFull() const {
    return waitingUnitQueue->IsFull();
}

void FacilityRoom::OnStart() {
    Room::OnStart();
    StartRoutine(DistributeRoutine());
}

Routine FacilityRoom::UnlockRoutine() {
    co_await Room::UnlockRoutine();
    AudioManager::PlaySfx("ConstructionComplete", &GetTransform());
}

Routine FacilityRoom::DistributeRoutine() {
    for (;;) {
        Ref<Facility> facility;
        // The condition also stores its find in `facility`, and it searches only when somebody
        // waits.
        co_await WaitUntil([&] { return waitingUnitQueue->IsWaitingUnit() && (facility = FindFreeFacility()); });
        OnChooseFacility(*facility, *waitingUnitQueue->DequeueUnit());
        co_await WaitForSeconds(DispatchInterval());
    }
}

void FacilityRoom::OnChooseFacility(Facility& facility, GuestUnit& guest) {
    RemoveGuestsItem(guest);
    // Reserved before the walk, so that the facility counts as taken while the guest is still on
    // the way.
    facility.SetReserved(true);
    StartRoutine(VisitRoutine(facility, guest));
}

Routine FacilityRoom::VisitRoutine(Ref<Facility> facility, Ref<GuestUnit> guest) {
    co_await guest->MoveToTargetRoutine(facility->UnitPlaceHolder());
    co_await facility->UseFacilityRoutine(guest);
}

void FacilityRoom::RemoveGuestsItem(const GuestUnit& guest) {
    if (const Ref<CarrySlot> slot = guest.GetCarrySlot()) ResourceService::Destroy(slot->PopItemOrNull());
}

void FacilityRoom::ChargeGuest(const GuestUnit& guest) const {
    billStack->CreateBillAndPush(guest.GetTransform().Position(), GetCharge());
}

} // namespace velmora
