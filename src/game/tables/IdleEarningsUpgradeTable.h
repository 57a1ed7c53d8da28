#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct IdleEarningsUpgradeRow {
    std::string Id;
    std::string StageId;
    /// A text key, and the name under which the save keeps the purchase.
    std::string UpgradeName;
    /// In fish tokens.
    int Price = 0;
    std::int64_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(IdleEarningsUpgradeRow, (), (Id, StageId, UpgradeName, Price, Value))

/// The upgrades that raise a hotel's idle earnings.
class IdleEarningsUpgradeTable : public DataTable<IdleEarningsUpgradeTable, IdleEarningsUpgradeRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    const Data* GetDataByStageIdAndUpgradeName(std::string_view stageId, std::string_view upgradeName) const {
        return FindFirst([&](const Data& row) { return row.StageId == stageId && row.UpgradeName == upgradeName; });
    }

    RowList GetDatasByStageId(std::string_view stageId) const {
        return FindAll([&](const Data& row) { return row.StageId == stageId; });
    }
};

} // namespace velmora
