/*
 * Restocks the facilities on a porter's target list. Each round drops the targets that lack
 * nothing, plans a load, bins what is in its way, fetches what is missing from the racks, and then
 * serves targets for as long as the stack holds an item that one of them takes. The list can
 * change while these routines wait, so deliveries check _currentTarget again after each wait. An
 * empty _currentTarget there means that the delivery has been called off.
 */
#include "game/hotel/staff/PorterUnit.h"

#include "engine/path/PathFollower.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/facilities/StockItemRack.h"
#include "game/hotel/facilities/StockItemTrashBin.h"
#include "game/hotel/staff/PorterAssignment.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/MovementController.h"
#include "game/stage/Stage.h"

namespace velmora {
namespace {

/// One that is locked, or that stands in a room which has not opened, cannot be walked to.
bool IsOpen(const StageDrivenBehavior& object) {
    return object.IsUnlocked() && object.IsActiveAndEnabled();
}

Ref<StockItemTrashBin> FindBin(const Stage& stage) {
    for (const auto& bin : stage.GetAllStageDrivenList<StockItemTrashBin>())
        if (IsOpen(*bin)) return bin;
    return {};
}

Ref<StockItemRack> FindRack(const Stage& stage, StockItemType type) {
    for (const auto& rack : stage.GetAllStageDrivenList<StockItemRack>())
        if (IsOpen(*rack) && rack->ItemType() == type) return rack;
    return {};
}

} // namespace

VELMORA_COMPONENT(PorterUnit);

bool PorterUnit::HasTarget(const StockFacility& facility) const {
    return std::ranges::any_of(_targetFacilities, [&](const auto& target) { return target == &facility; });
}

void PorterUnit::AddTarget(StockFacility& facility) {
    if (!HasTarget(facility)) _targetFacilities.emplace_back(facility);
    CancelReturningRoutine();
}

void PorterUnit::RemoveTarget(StockFacility& facility) {
    std::erase(_targetFacilities, &facility);
    // Cleared before the walk is cancelled, so that DeliverRoutine finds it empty when it goes on,
    // and neither restocks the facility nor removes it a second time.
    if (_currentTarget == &facility) {
        _currentTarget = nullptr;
        CancelMoveRoutineImmediately();
    }
    // Comes last because the porters' controller asks IsWorking() in answer, and may add new
    // targets during this very call.
    OnRemove.Emit(*this);
}

// A shelf can be topped up without ever having run out, and then it tells nobody.
void PorterUnit::DropTargetsThatLackNothing() {
    // Loops over a copy, since RemoveTarget erases from the list and its signal may lead to
    // additions.
    for (const auto& target : std::vector(_targetFacilities))
        if (target->LackingBundleAmount() == 0) RemoveTarget(*target);
}

Routine PorterUnit::RefillSlotRoutine() {
    DropTargetsThatLackNothing();

    std::vector<StockNeed> needs;
    for (const auto& target : _targetFacilities)
        needs.push_back({target->GetStockItemType(), target->LackingBundleAmount()});
    // The plan is fixed from here on. A target added during the walks below is served in this
    // round only if the stack happens to hold its item.
    const ItemCounts plan = PlanRefill(needs, Stack().MaxAmount());

    // Looks at the stack anew on each call, so one test decides both whether to visit the bin and
    // when to leave it. If no bin is open, the porter carries on with the room it has.
    const auto lacksRoom = [&] { return LacksRoomFor(plan, ItemHandling::Carried(Stack()), Stack().MaxAmount()); };
    if (const auto bin = FindBin(*_stage); bin && lacksRoom()) co_await DiscardRoutine(bin, lacksRoom);

    for (const auto& [type, amount] : plan) {
        const Ref<StockItemRack> rack = FindRack(*_stage, type);
        // The planned amount includes what is already carried: with 3 planned and 3 on the stack,
        // the walk to the rack is saved.
        if (!rack || Stack().GetItemAmount(type) >= amount) continue;

        co_await MoveToTargetRoutine(rack->GetInteractableZone().GetTransform());
        co_await TakeFromRackRoutine(rack, amount);
    }
}

// The order of the targets decides, not the order of the items on the stack.
Ref<StockFacility> PorterUnit::FindTargetForStack() const {
    for (const auto& target : _targetFacilities)
        if (Stack().Any(target->GetStockItemType())) return target;
    return {};
}

Routine PorterUnit::DeliverRoutine() {
    while (const Ref<StockFacility> target = FindTargetForStack()) {
        _currentTarget = target;
        co_await MoveToTargetRoutine(target->GetInteractableZone().GetTransform());

        // Asking again and again keeps a shelf taking items while guests are emptying it.
        while (_currentTarget && target->LackingBundleAmount() > 0 && Stack().Any(target->GetStockItemType())) {
            target->BeginRestock(*this);
            co_await NextFrame();
        }
        // Uses the local reference, because _currentTarget may have been emptied during the wait.
        target->EndRestock(*this);
        // The target goes even if the stack ran out before the shelf was full. The controller can
        // then hand it out again, to this porter or another.
        if (_currentTarget) RemoveTarget(*target);
    }
}

} // namespace velmora
