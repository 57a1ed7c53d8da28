#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct RoomInfoRow {
    int Id = 0;
    std::string StageId;
    int Level = 0;
    velmora::GuestRoomDesignType GuestRoomDesignType{};
    int Exp = 0;
    /// The rise in charge that the level-up popup shows, in percent.
    int IncreaseRate = 0;
    std::int64_t Charge = 0;
    std::int64_t Tip = 0;
    /// In percent of `Charge`.
    float IdleEarningsMulRate = 0;
    int GemPrice = 0;
    /// The design's preview.
    std::string LayerSpritePath;
};
BOOST_DESCRIBE_STRUCT(RoomInfoRow, (),
                      (Id, StageId, Level, GuestRoomDesignType, Exp, IncreaseRate, Charge, Tip, IdleEarningsMulRate,
                       GemPrice, LayerSpritePath))

/// What a guest room earns, by hotel, level and design.
class RoomInfoTable : public DataTable<RoomInfoTable, RoomInfoRow> {
public:
    const Data& GetDataById(int id) const { return At(id); }

    const Data* GetDataByIdLevelAndRoomType(std::string_view stageId, int level, GuestRoomDesignType design) const {
        return FindFirst([&](const Data& row) {
            return row.StageId == stageId && row.Level == level && row.GuestRoomDesignType == design;
        });
    }
};

} // namespace velmora
