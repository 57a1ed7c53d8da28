#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct UnitCostumeRow {
    int Id = 0;
    std::string UnitType;
    std::string WorkerCostumeType;
    int Level = 0;
    std::string CostumeName;
    /// The offset from the player's costume when a whole collection is worn.
    int CostumeCollectionIndex = 0;
};
BOOST_DESCRIBE_STRUCT(UnitCostumeRow, (), (Id, UnitType, WorkerCostumeType, Level, CostumeName, CostumeCollectionIndex))

/// What staff wear, by category and level.
class UnitCostumeTable : public DataTable<UnitCostumeTable, UnitCostumeRow> {
public:
    const Data& GetDataById(int id) const { return At(id); }

    const Data* GetDataByTypeAndLevel(std::string_view unitType, int level, std::string_view costumeType) const {
        return FindFirst([&](const Data& row) {
            return row.UnitType == unitType && row.Level == level && row.WorkerCostumeType == costumeType;
        });
    }
};

} // namespace velmora
