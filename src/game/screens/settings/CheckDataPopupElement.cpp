/*
 * Fills one card from a save's summary: skin and stage pictures by table lookup, then the numbers
 * as text, then the button's action. The summary itself is not kept, so a changed one needs
 * another Init.
 */
#include "game/screens/settings/CheckDataPopupElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/DateTime.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Translation.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserDataSummary.h"
#include "game/tables/SkinTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/tables/StageLevelTable.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/LerpSlider.h"

namespace velmora {

VELMORA_COMPONENT(CheckDataPopupElement);

void CheckDataPopupElement::Init(const UserDataSummary& summary, std::function<void()> onClickButton) {
    using namespace InterfaceExtends;
    avatarImage->SetSprite(LoadUIIconSprite(SkinTable::Instance().GetDataById(summary.EquippingSkinId)));
    stageImage->SetSprite(LoadIconSprite(StageInfoTable::Instance().GetDataById(summary.HighestStageId)));

    const int exp = summary.HighestStageExp;
    // The maximum depends on the exp as well as on the stage, so both go into the lookup.
    const int maxExp = StageLevelTable::Instance().GetMaxExpByCurrentExp(summary.HighestStageId, exp);
    stageLevelText->SetText(std::to_string(summary.HighestStageLevel));
    stageExpText->SetText(std::to_string(exp));
    // The bar shows exp as a share of maxExp: 30 of 120 gives 0.25.
    levelSlider->SetValue(InverseLerp(0, static_cast<float>(maxExp), static_cast<float>(exp)), false);

    // Only the word is translated; level 7 reads as that word followed by Lv 7.
    abilityLevelText->SetText(Format("{0} Lv {1}", Translation::GetText("Ability"), summary.AbilityLevel));
    gemAmountText->SetText(std::to_string(summary.GemAmount));
    // A save that was begun a moment ago has no stamp yet.
    lastSavedTimeText->SetText(
        summary.LastSavedTime > 0 ? "UTC " + DateTime(summary.LastSavedTime).ToString("yyyy-MM-dd HH:mm") : "-");
    button->SetOnClickAction(std::move(onClickButton));
}

} // namespace velmora
