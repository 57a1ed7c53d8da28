/*
 * Finds what a facility room earns, by the row's id or by hotel and category.
 */
#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct FacilityRoomInfoRow {
    int Id = 0;
    std::string StageId;
    std::string RoomCategory;
    int Exp = 0;
    // `IdleEarningsMulRate` is a percentage of this: a charge of 200 at a rate of 50 stands for
    // 100.
    std::int64_t Charge = 0;
    /// In percent of `Charge`.
    float IdleEarningsMulRate = 0;
};
BOOST_DESCRIBE_STRUCT(FacilityRoomInfoRow, (), (Id, StageId, RoomCategory, Exp, Charge, IdleEarningsMulRate))

/// What a facility room earns, by hotel and category.
class FacilityRoomInfoTable : public DataTable<FacilityRoomInfoTable, FacilityRoomInfoRow> {
public:
    const Data& GetDataById(int id) const { return At(id); }

    // Null when the pair has no row; the first one counts when several match.
    const Data* GetDataByStageAndRoomCategory(std::string_view stageId, std::string_view roomCategory) const {
        return FindFirst([&](const Data& row) { return row.StageId == stageId && row.RoomCategory == roomCategory; });
    }
};

} // namespace velmora
