#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct DailyMissionRow {
    std::string Id;
    /// Offered only once a room of `NecessaryFacilityRoomType` is open.
    bool NecessaryUnlocked = false;
    velmora::DailyMissionType DailyMissionType{};
    std::string Target;
    std::string NecessaryFacilityRoomType;
    int Amount = 0;
    /// In fish tokens.
    int Reward = 0;
};
BOOST_DESCRIBE_STRUCT(DailyMissionRow, (),
                      (Id, NecessaryUnlocked, DailyMissionType, Target, NecessaryFacilityRoomType, Amount, Reward))

/// The missions from which each day's are drawn.
class DailyMissionTable : public DataTable<DailyMissionTable, DailyMissionRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    RowList GetMissionsByRewardAmount(int amount) const {
        return FindAll([&](const Data& row) { return row.Reward == amount; });
    }

    RowList GetMissionsByTypeAndTarget(DailyMissionType type, std::string_view target) const {
        return FindAll([&](const Data& row) { return row.DailyMissionType == type && row.Target == target; });
    }
};

} // namespace velmora
