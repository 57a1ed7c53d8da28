#pragma once

#include "game/tables/DataTable.h"
#include "game/tables/Reward.h"

namespace velmora {

struct StageLevelRow {
    int Id = 0;
    std::string StageId;
    int Level = 0;
    int Prestige = 0;
    /// The total experience at which this level ends.
    int ExpRange = 0;
    ItemType ItemType_0{};
    std::string ItemId_0;
    std::int64_t ItemAmount_0 = 0;
    ItemType ItemType_1{};
    std::string ItemId_1;
    std::int64_t ItemAmount_1 = 0;

    /// Always both slots, also an empty one.
    std::vector<Reward> Rewards;

    void Init() { Rewards = {{ItemType_0, ItemId_0, ItemAmount_0}, {ItemType_1, ItemId_1, ItemAmount_1}}; }
};
BOOST_DESCRIBE_STRUCT(StageLevelRow, (),
                      (Id, StageId, Level, Prestige, ExpRange, ItemType_0, ItemId_0, ItemAmount_0, ItemType_1, ItemId_1,
                       ItemAmount_1))

/// Each hotel's level curve and the rewards of its levels.
class StageLevelTable : public DataTable<StageLevelTable, StageLevelRow> {
public:
    const Data& GetDataById(int id) const { return At(id); }

    const Data* GetDataByStageIdAndLevel(std::string_view stageId, int level) const {
        return FindFirst([&](const Data& row) { return row.StageId == stageId && row.Level == level; });
    }

    // The queries below throw when the stage lacks the rows that they need.

    /// The lowest level, of this prestige or a later one, that ends above `exp`; the top level when none does.
    int GetLevelByExp(std::string_view stageId, int prestigeCount, int exp) const;

    /// Where the level that holds `exp` ends; past the last level, the experience of `GetMaxLevelExpData`.
    int GetMaxExpByCurrentExp(std::string_view stageId, int prestigeCount, int exp) const;
    int GetMaxExpByCurrentExp(std::string_view stageId, int exp) const;

    /// Over every prestige.
    int GetMaxLevel(std::string_view stageId) const;
    const Data& GetMaxLevelDataAtCurrentPrestige(std::string_view stageId, int prestigeCount) const;

    /// The row of the second-highest level, whose end is the experience that reaches the top level.
    const Data& GetMaxLevelExpData(std::string_view stageId) const;

private:
    RowList UnfinishedLevels(std::string_view stageId, int prestigeCount, int exp) const;
};

} // namespace velmora
