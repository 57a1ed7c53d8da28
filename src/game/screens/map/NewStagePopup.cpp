/*
 * Fills the popup from the stage's table row and wires the button so that a tap closes the popup
 * and loads that stage.
 */
#include "game/screens/map/NewStagePopup.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/foundation/TranslationText.h"
#include "game/save/InterfaceExtends.h"
#include "game/screens/offers/Checkout.h"
#include "game/tables/StageInfoTable.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(NewStagePopup);

void NewStagePopup::Init(const std::string& stageId) {
    const StageInfoRow& info = StageInfoTable::Instance().GetDataById(stageId);
    stageImage->SetSprite(InterfaceExtends::LoadIconSprite(info));
    stageNameText->SetText(info.StageName);
    // Copies stageId into the action, because the tap comes after Init has returned, when the
    // string its parameter refers to may be gone.
    goToStageButton->SetOnClickAction(
        [this, stageId] { Checkout::TakeForFree(*this, [&] { GameManager::Instance()->LoadStage(stageId); }); });
}

} // namespace velmora
