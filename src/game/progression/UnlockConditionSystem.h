#pragma once

#include "game/tables/UnlockCondition.h"

namespace velmora {

class UserStageData;

/// Tests unlock conditions against the save, and keeps the registered ones up to date as its records change.
namespace UnlockConditionSystem {

/// An empty stage id is the current stage. Throws when a level's `value` is not a whole number.
bool IsUnlock(ConditionType conditionType, std::string_view targetId, std::string_view value = {},
              std::string_view stageId = {});
bool IsUnlock(const UnlockCondition& condition);

/// Sets the condition's state now, which raises its event, and from then on whenever a refresh finds it changed. It
/// stays registered until it is removed or destroyed, or the stage is left.
void AddUnlockConditionObject(UnlockCondition& condition);
void RemoveUnlockConditionObject(const UnlockCondition& condition);

/// Whether a registered condition has the same type, id and stage.
bool IsRegistered(const UnlockCondition& condition);

/// The refresh. It does nothing while the scene is still that of a stage which the save has left or cleared.
void UpdateUnlockCondition();

/// From now on a refresh follows level-ups, unlocked pads, new avatars, tutorials, free claims, fish tokens and
/// missions. The stage's room and pad records must exist by now.
void InitOnStageEnter(UserStageData& stage);

/// Ends that, and forgets every registered condition.
void ClearOnStageExit();

/// Raised at the end of `InitOnStageEnter`, so that what has outlived the last stage can register again.
Signal<>& OnInitStageEnterProcessDone();

/// A formatter for `TranslationText` that ignores its argument and tells the player what the condition requires.
std::function<std::string(const std::string&)> GetConditionLanguageCodeFunc(const UnlockCondition& condition);

} // namespace UnlockConditionSystem
} // namespace velmora
