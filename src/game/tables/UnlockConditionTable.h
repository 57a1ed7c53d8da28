/*
 * Stores groups of conditions by id, with one operator for the whole group.
 */
#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct UnlockConditionRow {
    std::string Id;
    velmora::OperatorType OperatorType{};
    // The slots hold a type and a value but no id, unlike those of `FootholdRow`. No
    // `UnlockConditions` list is built here, so the row does not satisfy `IUnlockConditionGroup`.
    ConditionType ConditionType_0{};
    std::string Value_0;
    ConditionType ConditionType_1{};
    std::string Value_1;
    ConditionType ConditionType_2{};
    std::string Value_2;
    ConditionType ConditionType_3{};
    std::string Value_3;
};
BOOST_DESCRIBE_STRUCT(UnlockConditionRow, (),
                      (Id, OperatorType, ConditionType_0, Value_0, ConditionType_1, Value_1, ConditionType_2, Value_2,
                       ConditionType_3, Value_3))

/// Named groups of up to four conditions.
class UnlockConditionTable : public DataTable<UnlockConditionTable, UnlockConditionRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }
};

} // namespace velmora
