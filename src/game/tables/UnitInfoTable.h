#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct UnitInfoRow {
    int Id = 0;
    std::string UnitType;
    int Level = 0;
    float MoveSpeed = 0;
    float WorkSpeed = 0;
    /// How many items are carried at once.
    int AmountPerOnce = 0;
};
BOOST_DESCRIBE_STRUCT(UnitInfoRow, (), (Id, UnitType, Level, MoveSpeed, WorkSpeed, AmountPerOnce))

/// How fast and strong staff are, by category and level.
class UnitInfoTable : public DataTable<UnitInfoTable, UnitInfoRow> {
public:
    const Data& GetDataById(int id) const { return At(id); }

    const Data* GetDataByUnitNameAndLevel(std::string_view unitType, int level) const {
        return FindFirst([&](const Data& row) { return row.UnitType == unitType && row.Level == level; });
    }
};

} // namespace velmora
