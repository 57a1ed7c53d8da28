/*
 * Fills an unlock condition from the table row found by the current stage and the tag.
 */
#include "game/hotel/money/FootholdCondition.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/hotel/money/FootholdLabel.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"
#include "game/tables/FootholdTable.h"

namespace velmora {

VELMORA_COMPONENT(FootholdCondition);

void FootholdCondition::OnWake() {
    // RowOf throws for a tag without a row, so a wrong tag stops here.
    const FootholdRow& row = FootholdLabel::RowOf(UserData::Main().CurrentStage().StageId(), idTag.Name);
    SetOperatorType(row.OperatorType);
    for (const auto& source : row.UnlockConditions) {
        _conditions.push_back(std::make_shared<UnlockCondition>(source->ConditionType, source->TargetTag, source->Value,
                                                                source->StageId));
        UnlockConditionSystem::AddUnlockConditionObject(*_conditions.back());
    }
    // Called last, so that the base wakes with the operator and the conditions already set.
    UnlockConditionBehaviour::OnWake();
}

} // namespace velmora
