#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct UnitRow {
    std::string Id;
    std::string StageId;
    std::string UnitId;
    std::string UnitCategory;
    int Level = 0;

    /// The pad that opens this row, by its id within the stage; empty when none does.
    std::string FootholdId;

    void Init();
};
BOOST_DESCRIBE_STRUCT(UnitRow, (), (Id, StageId, UnitId, UnitCategory, Level))

/// One row for each level of each member of staff.
class UnitTable : public DataTable<UnitTable, UnitRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    /// None when the member of staff has no rows.
    std::optional<int> GetMaxLevelByUnitId(std::string_view stageId, std::string_view unitId) const {
        return TopOf(&Data::Level, [&](const Data& row) { return row.StageId == stageId && row.UnitId == unitId; });
    }

    const Data* GetUnlockableDataByFootholdId(std::string_view stageId, std::string_view footholdId) const {
        return FindFirst([&](const Data& row) {
            return row.StageId == stageId && !footholdId.empty() && row.FootholdId == footholdId;
        });
    }
};

} // namespace velmora
