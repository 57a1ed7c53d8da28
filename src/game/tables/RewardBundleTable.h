#pragma once

#include "game/tables/DataTable.h"
#include "game/tables/Reward.h"

namespace velmora {

struct RewardBundleRow {
    std::string Id;
    /// The name of the group.
    std::string ItemId;
    /// The text key of the group's name, read from its first row.
    std::string Name;
    std::string RewardId;
};
BOOST_DESCRIBE_STRUCT(RewardBundleRow, (), (Id, ItemId, Name, RewardId))

/// Groups of rewards that are granted as one.
class RewardBundleTable : public DataTable<RewardBundleTable, RewardBundleRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    /// Throws when a row of the group names a reward that does not exist.
    std::vector<Reward> GetRewardsByGroup(std::string_view group) const;
};

} // namespace velmora
