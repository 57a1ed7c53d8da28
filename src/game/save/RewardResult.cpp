/*
 * Passes granted amounts to FreezeContainer under a key of item type, id and stage, so a melt
 * reaches its freeze only if those three fields are unchanged.
 */
#include "game/save/RewardResult.h"

#include "game/progression/FreezeContainer.h"

namespace velmora {

// Returns a copy, so freezing can be chained onto building a result.
RewardResult RewardResult::Freeze() const {
    if (Amount != 0) FreezeContainer::Freeze(FreezeContainer::GetKey(ItemType, Id, StageId), Amount);
    return *this;
}

void RewardResult::Melt(std::int64_t amount) const {
    if (amount != 0) FreezeContainer::Melt(FreezeContainer::GetKey(ItemType, Id, StageId), amount);
}

std::vector<RewardResult> RewardResultExtension::Freeze(std::vector<RewardResult> results) {
    for (const RewardResult& result : results) result.Freeze();
    return results;
}

void RewardResultExtension::Melt(std::span<const RewardResult> results) {
    for (const RewardResult& result : results) result.Melt();
}

void RewardResultExtension::Melt(std::span<const RewardResult> results, ItemType itemType, std::string_view id,
                                 std::int64_t amount, std::string_view stageId) {
    // Each match melts the full amount, so two results for the same item melt it twice.
    for (const RewardResult& result : results)
        if (result.ItemType == itemType && result.Id == id && result.StageId == stageId) result.Melt(amount);
}

} // namespace velmora
