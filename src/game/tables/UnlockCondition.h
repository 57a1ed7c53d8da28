#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Enums.h"
#include "game/foundation/Tag.h"

namespace velmora {

/// Something that the player's progress must reach, and whether it had when `UnlockConditionSystem` last looked.
class UnlockCondition : public Referable {
public:
    UnlockCondition(velmora::ConditionType type, Tag targetTag = {}, std::string value = {}, std::string stageId = {})
        : ConditionType(type), TargetTag(std::move(targetTag)), Value(std::move(value)), StageId(std::move(stageId)) {}

    const std::string& Id() const { return TargetTag.Name; }
    bool IsUnlock() const { return _isUnlock; }

    /// Raises `OnChangeUnlockState`, changed or not.
    void SetIsUnlock(bool isUnlock) {
        _isUnlock = isUnlock;
        OnChangeUnlockState.Emit(isUnlock);
    }

    velmora::ConditionType ConditionType;
    Tag TargetTag;
    std::string Value;
    /// Empty for the current stage.
    std::string StageId;

    Signal<bool> OnChangeUnlockState;

private:
    bool _isUnlock = false;
};

} // namespace velmora
