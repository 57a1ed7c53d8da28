#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct AbilityUpgradeRow {
    int Level = 0;
    velmora::UpgradeType UpgradeType{};
    bool IsMajor = false;
    /// In fish tokens.
    int Price = 0;
    /// The ability's value from this level on.
    float Value = 0;
};
BOOST_DESCRIBE_STRUCT(AbilityUpgradeRow, (), (Level, UpgradeType, IsMajor, Price, Value))

/// The ladder of ability levels, each of which raises one ability.
class AbilityUpgradeTable : public DataTable<AbilityUpgradeTable, AbilityUpgradeRow> {
public:
    const Data& GetDataByLevel(int level) const { return At(level); }

    const Data* TryGetDataByLevel(int level) const { return Find(level); }
};

} // namespace velmora
