/*
 * Combines the states of several unlock conditions into one and reports when it flips. Waking
 * builds conditions from the settings and registers them with UnlockConditionSystem, which keeps
 * their states current; while enabled, this object hears their changes and combines them again.
 */
#include "game/progression/UnlockConditionBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/progression/UnlockConditionSystem.h"

namespace velmora {

VELMORA_ASSET(SOUnlockCondition);
VELMORA_COMPONENT(UnlockConditionBehaviour);

bool UnlockConditionBehaviour::GetUnlockState() const {
    if (operatorType == OperatorType::AND) return std::ranges::all_of(_conditions, &UnlockCondition::IsUnlock);
    return _conditions.empty() || std::ranges::any_of(_conditions, &UnlockCondition::IsUnlock);
}

void UnlockConditionBehaviour::OnWake() {
    for (const auto& asset : soUnlockConditionObjects) {
        // An empty entry is a condition that was forgotten, which must not open anything.
        if (!asset) return;
        const auto condition =
            std::make_shared<UnlockCondition>(asset->conditionType, asset->targetTag, asset->value, asset->stageId);
        _conditions.push_back(condition);
        // Registering also judges the condition, so the combined state below is computed from
        // current answers.
        UnlockConditionSystem::AddUnlockConditionObject(*condition);
    }
    SetIsUnlock(GetUnlockState());
}

void UnlockConditionBehaviour::OnEnable() {
    for (const auto& condition : _conditions) ListenTo(*condition);
}

void UnlockConditionBehaviour::OnDisable() {
    StopListening();
}

void UnlockConditionBehaviour::OnChangeUnlockState() {
    // With OR and one condition already met, a second one opening changes nothing and raises no
    // signal.
    if (GetUnlockState() == _isUnlock) return;
    // Stored before the signal, so listeners that ask IsUnlock get the new state.
    SetIsUnlock(!_isUnlock);
    OnUnlock.Emit();
}

void UnlockConditionBehaviour::ListenTo(UnlockCondition& condition) {
    condition.OnChangeUnlockState.Connect(*this, &UnlockConditionBehaviour::OnChangeUnlockState);
}

void UnlockConditionBehaviour::StopListening() {
    for (const auto& condition : _conditions) condition->OnChangeUnlockState.Disconnect(*this);
}

} // namespace velmora
