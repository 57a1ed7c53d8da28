/*
 * Matches the restaurant's open orders with its waiters. Registrations and order changes lead to
 * AssignUnits, which turns seats and waiters into plain counts, has AssignOrders add to the
 * targets, and writes them back. The registry is a component that Of adds to the stage when first
 * asked for. Waiters may register before SetRestaurant is called, but no orders are shared out
 * until then.
 */
#include "game/hotel/staff/WaiterRegistry.h"

#include "game/hotel/facilities/OrderableFacility.h"
#include "game/hotel/facilities/OrderableFacilityRoom.h"
#include "game/hotel/staff/WaiterAssignment.h"
#include "game/hotel/staff/WaiterUnit.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/stage/Stage.h"

namespace velmora {

WaiterRegistry& WaiterRegistry::Of(const Stage& stage) {
    const Ref<WaiterRegistry> existing = stage.GetComponent<WaiterRegistry>();
    return existing ? *existing : stage.Object().AddComponent<WaiterRegistry>();
}

void WaiterRegistry::SetRestaurant(OrderableFacilityRoom& restaurant) {
    _restaurant = restaurant;
    for (const auto& seat : restaurant.Facilities())
        seat->OnOrderItemsChanged.Connect(*this, &WaiterRegistry::OnOrderItemsChanged);
}

void WaiterRegistry::Register(WaiterUnit& waiter) {
    // Registering again adds no second entry, but still shares the orders out.
    if (std::ranges::count(_waiterUnits, Ref(waiter)) == 0) _waiterUnits.emplace_back(waiter);
    AssignUnits();
}

bool WaiterRegistry::IsAttended(const OrderableFacility& seat) const {
    return std::ranges::any_of(_waiterUnits, [&](const auto& waiter) { return waiter->CurrentTarget() == &seat; });
}

void WaiterRegistry::AssignUnits(const Ref<WaiterUnit>& onlyWaiter) {
    if (!_restaurant) return;

    std::vector<ItemCounts> orders;
    for (const auto& seat : _restaurant->Facilities()) orders.push_back(seat->OrderingItems());

    int targetEntries = 0;
    std::vector<Ref<WaiterUnit>> candidates;
    std::vector<WaiterLoad> loads;
    for (const auto& waiter : _waiterUnits) {
        // Counted before the filter below, so busy waiters lower the demand too. It counts types,
        // not items: targets of 3 of one type and 1 of another add 2.
        targetEntries += static_cast<int>(waiter->TargetItems().size());
        // A waiter who is named takes part even while working, and nobody else does. Otherwise
        // only the idle ones do.
        if (onlyWaiter ? waiter != onlyWaiter : waiter->IsWorking()) continue;

        candidates.push_back(waiter);
        loads.push_back({waiter->Stack().MaxAmount(), ItemHandling::Carried(waiter->Stack()), waiter->TargetItems()});
    }

    AssignOrders(orders, targetEntries, loads);
    // Each load started from the waiter's present targets, so this writes back old and new
    // together. Both lists share one index.
    for (std::size_t index = 0; index < candidates.size(); ++index) candidates[index]->SetTargets(loads[index].targets);
}

void WaiterRegistry::OnOrderItemsChanged(OrderableFacility& seat) {
    if (seat.IsOrdering()) return AssignUnits();
    // An order has ended at a seat that no waiter is heading for, so there is nothing to call off.
    if (!IsAttended(seat)) return;

    for (const auto& waiter : _waiterUnits) {
        if (waiter->CurrentTarget() != &seat) continue;
        waiter->CancelCurrentTarget();
        // All of the waiter's targets go, not just those for this seat, so its old entries do not
        // lower the demand in the sharing below.
        waiter->SetTargets({});
    }
    AssignUnits();
}

} // namespace velmora
