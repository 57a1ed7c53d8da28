/*
 * Sets up one map button for a stage: its lock image, its red dot and its tap action.
 */
#include "game/screens/map/StageSelectButtonElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/progression/RedDot.h"
#include "game/save/UserData.h"
#include "game/screens/map/StageInfoPopup.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(StageSelectButtonElement);

void StageSelectButtonElement::Show(const std::string& stageId) {
    const bool isUnlocked = UserData::Main().IsStageUnlock(stageId);
    lockedImage->SetActive(!isUnlocked);
    redDot->SetClassUnlockCondition(ConditionType::NewStage, Tag{stageId});
    redDot->AddClassUnlockCondition(std::make_shared<UnlockCondition>(ConditionType::CanPrestige, Tag{}, "", stageId));
    // Keeps the unlock state as it was when Show ran, so a stage unlocked later opens its card
    // only after another Show. Taps on a locked one do nothing.
    button->SetOnClickAction([isUnlocked, stageId] {
        if (isUnlocked) PopupManager::Open<StageInfoPopup>().Init(stageId);
    });
}

} // namespace velmora
