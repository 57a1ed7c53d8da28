/*
 * Holds the single rewards, which `RewardBundleTable` looks up by id.
 */
#pragma once

#include "game/tables/DataTable.h"
#include "game/tables/Reward.h"

namespace velmora {

struct RewardRow {
    std::string Id;
    velmora::ItemType ItemType{};
    std::string ItemId;
    std::int64_t ItemAmount = 0;

    // Not a described column: `Init` builds it from the three fields above, so it is a default
    // reward until then.
    velmora::Reward Reward;

    void Init() { Reward = {ItemType, ItemId, ItemAmount}; }
};
BOOST_DESCRIBE_STRUCT(RewardRow, (), (Id, ItemType, ItemId, ItemAmount))

/// The rewards that shop products and bundles name.
class RewardTable : public DataTable<RewardTable, RewardRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }
};

} // namespace velmora
