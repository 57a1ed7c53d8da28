/*
 * Divides ordered items among waiters in two passes over one table of demand. The first lets
 * waiters claim types they already carry, and the second deals out single items to whoever has the
 * fewest targets. Both go through Assign, so each later choice sees the demand that is left.
 */
#include "game/hotel/staff/WaiterAssignment.h"

#include <algorithm>

namespace velmora {
namespace {

int FreeTargetsSlot(const WaiterLoad& waiter) {
    return waiter.capacity - ItemHandling::Total(waiter.targets);
}

void Assign(WaiterLoad& waiter, ItemCounts& demand, StockItemType type, int amount) {
    waiter.targets[type] += amount;
    ItemHandling::Lower(demand, type, amount);
}

/// Goes over the stack again and again, until it meets a type that is not in demand.
void AssignCarried(WaiterLoad& waiter, ItemCounts& demand) {
    while (!waiter.carried.empty()) {
        for (const auto& [type, count] : waiter.carried) {
            if (FreeTargetsSlot(waiter) <= 0 || !demand.contains(type)) return;
            // With 3 free slots, 2 carried and 5 in demand, the waiter takes 2, and on the next
            // time round the 1 that still fits.
            Assign(waiter, demand, type, std::min({FreeTargetsSlot(waiter), count, demand.at(type)}));
        }
    }
}

WaiterLoad* FindLeastBusy(std::span<WaiterLoad> candidates) {
    WaiterLoad* best = nullptr;
    for (WaiterLoad& waiter : candidates) {
        if (FreeTargetsSlot(waiter) <= 0) continue;
        if (!best || ItemHandling::Total(waiter.targets) < ItemHandling::Total(best->targets)) best = &waiter;
    }
    return best;
}

} // namespace

void AssignOrders(std::span<const ItemCounts> orders, int targetEntries, std::span<WaiterLoad> candidates) {
    ItemCounts demand;
    // An order for 2 with 3 target entries adds 0, but its type still enters the table, so the
    // second pass can hand one out.
    for (const ItemCounts& order : orders)
        for (const auto& [type, count] : order) demand[type] += std::max(0, count - targetEntries);

    for (WaiterLoad& waiter : candidates) AssignCarried(waiter, demand);

    while (!demand.empty()) {
        WaiterLoad* waiter = FindLeastBusy(candidates);
        // When every waiter is full, the remaining demand is dropped for this call.
        if (!waiter) return;
        Assign(*waiter, demand, demand.front().first, 1);
    }
}

} // namespace velmora
