#pragma once

#include "game/tables/DataTable.h"
#include "game/tables/UnlockCondition.h"

namespace velmora {

struct FootholdRow {
    std::string Id;
    std::string StageId;
    /// The pad's id within its stage.
    std::string FootholdId;
    /// A label for designers.
    std::string AreaName;
    /// Before the prestige multiplier.
    std::int64_t Price = 0;
    velmora::FootholdType FootholdType{};
    /// The `Id` of a room, area or unit row, as `FootholdType` says.
    std::string LinkedId;
    velmora::OperatorType OperatorType{};
    ConditionType ConditionType1{};
    std::string UnlockId1;
    std::string UnlockValue1;
    ConditionType ConditionType2{};
    std::string UnlockId2;
    std::string UnlockValue2;

    /// One for each condition slot that has an id or a value.
    std::vector<std::shared_ptr<UnlockCondition>> UnlockConditions;

    void Init();
};
BOOST_DESCRIBE_STRUCT(FootholdRow, (),
                      (Id, StageId, FootholdId, AreaName, Price, FootholdType, LinkedId, OperatorType, ConditionType1,
                       UnlockId1, UnlockValue1, ConditionType2, UnlockId2, UnlockValue2))

/// The unlock pads: their prices, what they open and when they are offered.
class FootholdTable : public DataTable<FootholdTable, FootholdRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    const Data* GetDataByStageIdAndFootholdId(std::string_view stageId, std::string_view footholdId) const {
        return FindFirst([&](const Data& row) { return row.StageId == stageId && row.FootholdId == footholdId; });
    }

    /// The pad that opens the next hotel.
    const Data* GetStageUnlockFootholdByCurrentStageId(std::string_view stageId) const {
        return FindFirst(
            [&](const Data& row) { return row.StageId == stageId && row.FootholdType == FootholdType::Stage; });
    }

    RowList GetDatasByStageId(std::string_view stageId) const {
        return FindAll([&](const Data& row) { return row.StageId == stageId; });
    }

    /// The `FootholdId` of the first pad that opens the row; empty when none does.
    std::string GetFootholdIdLinkedTo(FootholdType type, std::string_view linkedId) const;
};

} // namespace velmora
