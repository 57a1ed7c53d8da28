#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct AreaRow {
    std::string Id;
    std::string StageId;
    std::string AreaId;

    /// The pad that opens this row, by its id within the stage; empty when none does.
    std::string FootholdId;

    void Init();
};
BOOST_DESCRIBE_STRUCT(AreaRow, (), (Id, StageId, AreaId))

/// The areas that pads open.
class AreaTable : public DataTable<AreaTable, AreaRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    const Data* GetDataByStageIdAndAreaId(std::string_view stageId, std::string_view areaId) const {
        return FindFirst([&](const Data& row) { return row.StageId == stageId && row.AreaId == areaId; });
    }
};

} // namespace velmora
