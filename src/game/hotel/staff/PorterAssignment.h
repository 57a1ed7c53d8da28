#pragma once

#include "game/hotel/facilities/ItemHandling.h"

#include <optional>
#include <span>

namespace velmora {

/// What a facility lacks.
struct StockNeed {
    StockItemType type{};
    int bundles = 0;
};

/// A porter, as far as the sharing out of facilities goes.
struct PorterLoad {
    int capacity = 0;
    int targetCount = 0;
    ItemCounts carried;
};

/// The porter, by index, for each need in turn: the one with the fewest targets, then the one who carries the most of
/// the item, then the first. The list ends early when nobody has room left.
std::vector<std::size_t> AssignNeeds(std::span<const StockNeed> needs, std::vector<PorterLoad> porters);

/// What a porter takes along for its targets: what the first of them lack, until its stack is full.
ItemCounts PlanRefill(std::span<const StockNeed> targets, int capacity);

/// Whether what is carried beyond the plan leaves too little room for it.
bool LacksRoomFor(const ItemCounts& plan, const ItemCounts& carried, int capacity);

} // namespace velmora
