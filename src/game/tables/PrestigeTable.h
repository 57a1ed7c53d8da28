#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct PrestigeRow {
    int Id = 0;
    std::string StageId;
    int PrestigeLevel = 0;
    float PriceMultiplier = 0;
    float ChargeMultiplier = 0;
    float TipMultiplier = 0;
    /// The hotel level needed to prestige from this count.
    int RequiredLevel = 0;
    /// A group of the reward bundle table.
    std::string Reward;
};
BOOST_DESCRIBE_STRUCT(PrestigeRow, (),
                      (Id, StageId, PrestigeLevel, PriceMultiplier, ChargeMultiplier, TipMultiplier, RequiredLevel,
                       Reward))

/// What each prestige of a hotel multiplies, requires and gives.
class PrestigeTable : public DataTable<PrestigeTable, PrestigeRow> {
public:
    const Data& GetDataById(int id) const { return At(id); }

    /// None when the stage has no rows.
    std::optional<int> GetMaxPrestigeLevel(std::string_view stageId) const {
        return TopOf(&Data::PrestigeLevel, [&](const Data& row) { return row.StageId == stageId; });
    }

    const Data* GetDataByStageIdAndLevel(std::string_view stageId, int prestigeLevel) const {
        return FindFirst([&](const Data& row) { return row.StageId == stageId && row.PrestigeLevel == prestigeLevel; });
    }
};

} // namespace velmora
