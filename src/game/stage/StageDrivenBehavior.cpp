/*
 * Supplies the shared unlock test and the link to the stage, which is unset until OnInit has run.
 */
#include "game/stage/StageDrivenBehavior.h"

#include "game/stage/Stage.h"

namespace velmora {

bool StageDrivenBehavior::IsUnlocked() const {
    return !unlockConditionBehaviour || unlockConditionBehaviour->IsUnlock();
}

void StageDrivenBehavior::OnInit(Stage& stage) {
    _stage = stage;
}

} // namespace velmora
