#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct RoomRow {
    std::string Id;
    std::string StageId;
    std::string RoomId;
    std::string RoomCategory;
    int Level = 0;

    /// The pad that opens this row, by its id within the stage; empty when none does.
    std::string FootholdId;

    void Init();
};
BOOST_DESCRIBE_STRUCT(RoomRow, (), (Id, StageId, RoomId, RoomCategory, Level))

/// One row for each level of each room.
class RoomTable : public DataTable<RoomTable, RoomRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    const Data* GetDataByStageAndRoomId(std::string_view stageId, std::string_view roomId) const {
        return FindFirst([&](const Data& row) { return row.StageId == stageId && row.RoomId == roomId; });
    }

    const Data* GetDataByLevelAndRoomCategory(std::string_view stageId, int level,
                                              std::string_view roomCategory) const {
        return FindFirst([&](const Data& row) {
            return row.StageId == stageId && row.Level == level && row.RoomCategory == roomCategory;
        });
    }

    const Data* GetUnlockableDataByFootholdId(std::string_view stageId, std::string_view footholdId) const {
        return FindFirst([&](const Data& row) {
            return row.StageId == stageId && !footholdId.empty() && row.FootholdId == footholdId;
        });
    }

    /// None when the room has no rows.
    std::optional<int> GetMaxLevelByRoomId(std::string_view stageId, std::string_view roomId) const {
        return TopOf(&Data::Level, [&](const Data& row) { return row.StageId == stageId && row.RoomId == roomId; });
    }
};

} // namespace velmora
