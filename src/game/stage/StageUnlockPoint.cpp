/*
 * Decides at stage start whether the way to the next stage is closed, already open or still owed
 * to the player. A locked point waits for the unlock signal, whose handler shows the sprite,
 * records the next stage as unlocked and announces it.
 */
#include "game/stage/StageUnlockPoint.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/CommonUtils.h"
#include "game/save/UserData.h"
#include "game/screens/map/NewStagePopup.h"
#include "game/stage/Stage.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(StageUnlockPoint);

void StageUnlockPoint::OnStart() {
    const bool isNextOpen = UserData::Main().IsStageUnlock(StringUtils::GetNextStageId(_stage->StageId()));
    // After a prestige with the next stage already open, both objects are hidden and nothing is
    // connected, so no popup appears.
    if (_stage->Record().PrestigeCount() > 0 && isNextOpen) {
        mapSprite->SetActive(false);
        unlockConditionBehaviour->Object().SetActive(false);
        return;
    }

    mapSprite->SetActive(IsUnlocked());
    if (!IsUnlocked())
        unlockConditionBehaviour->OnUnlock.Connect(*this, &StageUnlockPoint::OnUnlockFinish);
    else if (!isNextOpen)
        OnUnlockFinish(); // The game ended between the payment and the opening.
}

void StageUnlockPoint::OnUnlockFinish() {
    mapSprite->SetActive(true);
    const std::string nextStageId = StringUtils::GetNextStageId(_stage->StageId());
    UserData::Main().UnlockStage(nextStageId);
    PopupManager::Open<NewStagePopup>().Init(nextStageId);
}

} // namespace velmora
