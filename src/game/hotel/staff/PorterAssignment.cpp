/*
 * Does the counting behind the porters' work: who takes which need, how much of each item one
 * porter should load, and whether surplus items must go first. The functions work on the counts
 * they are given and keep nothing between calls.
 */
#include "game/hotel/staff/PorterAssignment.h"

#include <algorithm>

namespace velmora {

std::vector<std::size_t> AssignNeeds(std::span<const StockNeed> needs, std::vector<PorterLoad> porters) {
    std::vector<int> freeRoom;
    for (const PorterLoad& porter : porters) freeRoom.push_back(porter.capacity);

    std::vector<std::size_t> assigned;
    for (const StockNeed& need : needs) {
        const auto rank = [&](std::size_t index) {
            // The carried count is negated so that more of the item ranks lower: (1, -3) beats (1,
            // 0), but loses to (0, 0).
            return std::pair(porters[index].targetCount, -ItemHandling::CountOf(porters[index].carried, need.type));
        };
        std::optional<std::size_t> best;
        for (std::size_t index = 0; index < porters.size(); ++index) {
            const bool hasRoom = freeRoom[index] > 0 && porters[index].targetCount < porters[index].capacity;
            if (hasRoom && (!best || rank(index) < rank(*best))) best = index;
        }
        if (!best) break;

        assigned.push_back(*best);
        ++porters[*best].targetCount;
        // A need is never split between porters. One of 6 given to a porter with room for 4 leaves
        // -2, which bars that porter from further needs in this call.
        freeRoom[*best] -= need.bundles;
    }
    return assigned;
}

ItemCounts PlanRefill(std::span<const StockNeed> targets, int capacity) {
    ItemCounts plan;
    for (const StockNeed& need : targets) {
        // With a capacity of 5, needs of 3 and 4 become 3 and 2.
        const int amount = std::min(need.bundles, capacity - ItemHandling::Total(plan));
        if (amount > 0) plan[need.type] += amount;
    }
    return plan;
}

bool LacksRoomFor(const ItemCounts& plan, const ItemCounts& carried, int capacity) {
    int surplus = 0;
    // Only items beyond the plan count as surplus. With a capacity of 5, a plan for 4 of one type
    // and 2 carried of another, 3 places remain and the answer is true.
    for (const auto& [type, count] : carried) surplus += std::max(0, count - ItemHandling::CountOf(plan, type));
    return capacity - surplus < ItemHandling::Total(plan);
}

} // namespace velmora
