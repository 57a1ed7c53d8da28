#pragma once

#include "game/hotel/facilities/ItemHandling.h"

#include <span>

namespace velmora {

/// A waiter, as far as the sharing out of orders goes.
struct WaiterLoad {
    int capacity = 0;
    /// From the bottom of the stack up.
    ItemCounts carried;
    ItemCounts targets;
};

/// Shares the open orders out by adding to the candidates' targets: first what each already carries, then one item at
/// a time to whoever has least to do. Every ordered count is first lowered by `targetEntries`, the number of target
/// entries that all waiters hold, but a type that is ordered at all yields at least one item.
void AssignOrders(std::span<const ItemCounts> orders, int targetEntries, std::span<WaiterLoad> candidates);

} // namespace velmora
