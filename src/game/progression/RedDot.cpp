/*
 * Shows or hides a dot object as the combined state of its unlock conditions changes. Conditions
 * given from code are registered with UnlockConditionSystem, which judges them, and are then
 * listened to. Enabling and the end of a stage entry both register them again.
 */
#include "game/progression/RedDot.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/progression/UnlockConditionSystem.h"

namespace velmora {

VELMORA_COMPONENT(RedDot);

void RedDot::AddClassUnlockCondition(std::shared_ptr<UnlockCondition> condition) {
    UnlockCondition& added = *_conditions.emplace_back(std::move(condition));
    UnlockConditionSystem::AddUnlockConditionObject(added);
    ListenTo(added);
    SetIsUnlock(GetUnlockState());
}

void RedDot::SetClassUnlockCondition(std::shared_ptr<UnlockCondition> condition) {
    // StopListening finds the conditions through the list, so it must run before the list is
    // cleared.
    StopListening();
    _conditions.clear();
    AddClassUnlockCondition(std::move(condition));
}

void RedDot::SetClassUnlockCondition(ConditionType type, Tag target) {
    SetClassUnlockCondition(std::make_shared<UnlockCondition>(type, std::move(target)));
}

void RedDot::OnEnable() {
    UnlockConditionBehaviour::OnEnable();
    UnlockConditionSystem::OnInitStageEnterProcessDone().Connect(*this, &RedDot::RegisterAgain);

    // While it was hidden, as in a closed popup, the conditions may have changed or been dropped with their stage.
    RegisterAgain();
    model->SetActive(IsUnlock());
}

void RedDot::OnDisable() {
    UnlockConditionBehaviour::OnDisable();
    UnlockConditionSystem::OnInitStageEnterProcessDone().Disconnect(*this);
}

void RedDot::SetIsUnlock(bool isUnlock) {
    // Compared before the base stores the new state, or no change would ever be seen.
    if (isUnlock != IsUnlock()) model->SetActive(isUnlock);
    UnlockConditionBehaviour::SetIsUnlock(isUnlock);
}

void RedDot::RegisterAgain() {
    for (const auto& condition : std::vector(_conditions)) {
        // Removing first keeps a condition from standing in the system's list twice; one that is
        // not listed is simply added.
        UnlockConditionSystem::RemoveUnlockConditionObject(*condition);
        UnlockConditionSystem::AddUnlockConditionObject(*condition);
    }
}

} // namespace velmora
