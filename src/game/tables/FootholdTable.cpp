/*
 * Turns a pad's two condition slots into `UnlockCondition` objects, and finds the pad that opens a
 * given row.
 */
#include "game/tables/FootholdTable.h"

namespace velmora {

void FootholdRow::Init() {
    const auto add = [&](ConditionType type, const std::string& id, const std::string& value) {
        // A slot with only an id or only a value still counts.
        if (id.empty() && value.empty()) return;
        UnlockConditions.push_back(std::make_shared<UnlockCondition>(type, Tag(id), value, StageId));
    };
    // Without this, a second `Init` would double the conditions.
    UnlockConditions.clear();
    add(ConditionType1, UnlockId1, UnlockValue1);
    add(ConditionType2, UnlockId2, UnlockValue2);
}

std::string FootholdTable::GetFootholdIdLinkedTo(FootholdType type, std::string_view linkedId) const {
    const Data* foothold =
        FindFirst([&](const Data& row) { return row.FootholdType == type && row.LinkedId == linkedId; });
    return foothold ? foothold->FootholdId : std::string();
}

} // namespace velmora
