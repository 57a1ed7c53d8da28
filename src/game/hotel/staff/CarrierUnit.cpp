/*
 * Runs a carrier's endless round: refill the stack, deliver from it, walk home, then wait until
 * IsWorking() holds again. Subclasses supply the refill and delivery steps, and this code offers
 * them two helpers, one for emptying items into a bin and one for loading at a rack.
 */
#include "game/hotel/staff/CarrierUnit.h"

#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/StockItemRack.h"
#include "game/hotel/facilities/StockItemTrashBin.h"
#include "game/hotel/units/CarrySlot.h"

namespace velmora {

CarrySlot& CarrierUnit::Stack() const {
    return *GetCarrySlot();
}

Routine CarrierUnit::WorkRoutine() {
    for (;;) {
        co_await RefillSlotRoutine();
        co_await DeliverRoutine();
        co_await ReturnRoutine();
        // Every round gives up a frame here, even if the steps before it found nothing to wait
        // for.
        co_await NextFrame();
        co_await WaitUntil([this] { return IsWorking(); });
    }
}

Routine CarrierUnit::ReturnRoutine() {
    _isReturning = true;
    co_await MoveToTargetRoutine(waitingPosition);
    _isReturning = false;
}

void CarrierUnit::CancelReturningRoutine() {
    if (_isReturning) CancelMoveRoutineImmediately();
}

Routine CarrierUnit::DiscardRoutine(Ref<StockItemTrashBin> bin, std::function<bool()> lacksRoom) {
    co_await MoveToTargetRoutine(bin->GetInteractableZone().GetTransform());

    // Staff ask for themselves, so a walk that ends just beside the pad cannot leave them waiting for ever.
    while (lacksRoom() && Stack().StockAmount() > 0) {
        bin->BeginEmptying(*this);
        co_await NextFrame();
    }
    bin->EndEmptying(*this);
}

Routine CarrierUnit::TakeFromRackRoutine(Ref<StockItemRack> rack, int amount) {
    const StockItemType type = rack->ItemType();
    const RoutineHandle giving = rack->MoveItem(*this, amount);
    // The amount is a total on the stack, not an addition: a carrier that arrives with 2 and asks
    // for 5 leaves once it holds 5.
    co_await WaitWhile(
        [&] { return giving.IsRunning() && Stack().GetItemAmount(type) < amount && Stack().EmptySlotCount() > 0; });
    giving.Stop();
}

} // namespace velmora
