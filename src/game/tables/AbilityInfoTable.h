#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct AbilityInfoRow {
    velmora::UpgradeType UpgradeType{};
    float InitialValue = 0;
    std::string IconPath;
    std::string SubIconPath;
    std::string Description;
    /// Shows a level's value in place of "{0}".
    std::string ValueFormat;
};
BOOST_DESCRIBE_STRUCT(AbilityInfoRow, (), (UpgradeType, InitialValue, IconPath, SubIconPath, Description, ValueFormat))

/// The starting value and the look of each ability.
class AbilityInfoTable : public DataTable<AbilityInfoTable, AbilityInfoRow> {
public:
    const Data& GetDataByUpgradeType(UpgradeType upgradeType) const { return At(upgradeType); }
};

} // namespace velmora
