/*
 * Collects a bundle's rewards in row order by joining its rows to `RewardTable`; an unknown group
 * gives an empty list.
 */
#include "game/tables/RewardBundleTable.h"

#include "game/tables/RewardTable.h"

namespace velmora {

std::vector<Reward> RewardBundleTable::GetRewardsByGroup(std::string_view group) const {
    std::vector<Reward> rewards;
    for (const Data& row : *this)
        if (row.ItemId == group) rewards.push_back(RewardTable::Instance().GetDataById(row.RewardId).Reward);
    return rewards;
}

} // namespace velmora
