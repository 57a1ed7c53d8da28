/*
 * Fulfils the item counts in `_targetItems` by trips between the restaurant's racks and its seats.
 * The refill routine first throws out carried items that are in the way, then fills up at the
 * racks; the delivery routine visits seats until none orders anything from the stack, then asks
 * the registry for new work. Targets can be replaced and a visit called off while a routine is
 * waiting, so the routines look at `_targetItems` and `_currentTarget` again after a walk.
 */
#include "game/hotel/staff/WaiterUnit.h"

#include "engine/path/PathFollower.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/OrderableFacility.h"
#include "game/hotel/facilities/OrderableFacilityRoom.h"
#include "game/hotel/facilities/StockItemRack.h"
#include "game/hotel/facilities/StockItemTrashBin.h"
#include "game/hotel/staff/WaiterRegistry.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/MovementController.h"
#include "game/stage/Stage.h"

namespace velmora {

VELMORA_COMPONENT(WaiterUnit);

WaiterRegistry& WaiterUnit::Registry() const {
    return WaiterRegistry::Of(*_stage);
}

void WaiterUnit::OnUnlock() {
    CarrierUnit::OnUnlock();
    Registry().Register(*this);
}

void WaiterUnit::SetTargets(ItemCounts targets) {
    _targetItems = std::move(targets);
    // `IsWorking` reads the targets just stored, so an empty set leaves a return in progress
    // alone.
    if (IsWorking()) CancelReturningRoutine();
}

void WaiterUnit::CancelCurrentTarget() {
    // The target is emptied before the walk is cancelled, so that the delivery routine finds none
    // when it resumes and skips serving.
    if (std::exchange(_currentTarget, nullptr)) CancelMoveRoutineImmediately();
}

bool WaiterUnit::ShouldRemoveItem() const {
    // With 4 places, 2 unwanted items and targets totalling 3, the room is 2 and one item must go;
    // after that it is 3 and discarding ends.
    int room = Stack().MaxAmount();
    for (const auto& [type, count] : ItemHandling::Carried(Stack()))
        if (!_targetItems.contains(type)) room -= count;
    return room < ItemHandling::Total(_targetItems);
}

Routine WaiterUnit::RefillSlotRoutine() {
    if (!IsWorking()) co_return;

    const Ref<OrderableFacilityRoom> restaurant = Registry().Restaurant();
    if (ShouldRemoveItem()) {
        _status = WaiterStatus::MoveToTrashBin;
        co_await DiscardRoutine(restaurant->TrashBin(), [this] { return ShouldRemoveItem(); });
    }

    _status = WaiterStatus::Refill;
    // Iterates over a copy, because `SetTargets` may replace the map during a walk. A type added
    // meanwhile is not fetched in this pass.
    const ItemCounts targets = _targetItems;
    for (const auto& [type, amount] : targets) {
        // The amount is what the stack should hold, not what to add: for a target of 3, a waiter
        // with 3 skips the rack.
        if (!_targetItems.contains(type) || Stack().GetItemAmount(type) >= amount) continue;

        const Ref<StockItemRack> rack = restaurant->RackOf(type);
        co_await MoveToTargetRoutine(rack->GetInteractableZone().GetTransform());
        if (_targetItems.contains(type)) co_await TakeFromRackRoutine(rack, amount);
    }
}

Routine WaiterUnit::DeliverRoutine() {
    if (!IsWorking() || Stack().StockAmount() == 0) co_return;

    while (const Ref<OrderableFacility> seat = GetTargetFacility()) {
        _currentTarget = seat;
        _status = WaiterStatus::MoveToFacility;
        co_await MoveToTargetRoutine(seat->UnitPlaceHolder());
        if (_currentTarget) co_await ServeRoutine(seat);
    }
    // Cleared first, so that `IsWorking` is already false when the registry hands out orders.
    _targetItems.clear();
    Registry().AssignUnits(this);
}

Ref<OrderableFacility> WaiterUnit::GetTargetFacility() const {
    // The guest who has waited longest comes first, or the seats at the front would take every dish while new guests
    // keep sitting down there.
    Ref<OrderableFacility> free;
    Ref<OrderableFacility> attended;
    const auto isEarlier = [](const Ref<OrderableFacility>& seat, const Ref<OrderableFacility>& best) {
        return !best || seat->OrderedAt() < best->OrderedAt();
    };
    for (const auto& seat : Registry().Restaurant()->Facilities()) {
        if (!seat->OrdersAnyOf(Stack())) continue;
        // Keeps the earliest order of each group in one pass. A free seat that ordered at 50 still
        // beats an attended one that ordered at 20.
        Ref<OrderableFacility>& best = Registry().IsAttended(*seat) ? attended : free;
        if (isEarlier(seat, best)) best = seat;
    }
    return free ? free : attended;
}

Routine WaiterUnit::ServeRoutine(Ref<OrderableFacility> seat) {
    _status = WaiterStatus::Serve;
    GetAnimalModel().SetFlip(GetTransform().Position().x < seat->GetTransform().Position().x);

    // The visit starts afresh, also for a waiter who was standing here before the order was placed.
    seat->EndServing(*this);
    while (_currentTarget && seat->OrdersAnyOf(Stack())) {
        seat->BeginServing(*this);
        co_await NextFrame();
    }
    seat->EndServing(*this);

    _currentTarget = nullptr;
    // What is left on the stack becomes the target, so the waiter still counts as working while
    // dishes remain for other seats.
    _targetItems = ItemHandling::Carried(Stack());
}

Routine WaiterUnit::ReturnRoutine() {
    _status = WaiterStatus::Return;
    co_await CarrierUnit::ReturnRoutine();
    _status = WaiterStatus::Wait;
}

} // namespace velmora
