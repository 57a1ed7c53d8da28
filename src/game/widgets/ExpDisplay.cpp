/*
 * Puts the stage's experience into the easing counter of the base class. The base moves towards
 * GetCurrentAmount and passes each new rounded value to ShowAmount, which derives the text, the
 * bar and the level from it.
 */
#include "game/widgets/ExpDisplay.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/foundation/Translation.h"
#include "game/progression/FreezeContainer.h"
#include "game/save/UserData.h"
#include "game/tables/StageLevelTable.h"
#include "game/widgets/LerpSlider.h"

namespace velmora {

VELMORA_COMPONENT(ExpDisplay);

std::int64_t ExpDisplay::GetCurrentAmount() const {
    // The key has no stage in it and does not change, so it is built once.
    static const std::string key = FreezeContainer::GetKey(ItemType::Exp, {}, {});
    return UserData::GetFromStage<UserStageLevelData>().Exp() - FreezeContainer::GetFrozenAmount(key);
}

void ExpDisplay::ShowAmount(std::int64_t amount) {
    const auto& levels = StageLevelTable::Instance();
    const UserStageData& stage = UserData::Main().CurrentStage();
    const auto exp = static_cast<int>(amount);
    const int next = levels.GetMaxExpByCurrentExp(stage.StageId(), stage.PrestigeCount(), exp);
    const bool isAtTop =
        exp >= levels.GetMaxLevelDataAtCurrentPrestige(stage.StageId(), stage.PrestigeCount()).ExpRange;

    amountText->SetText(isAtTop ? Translation::GetText("Max") : Format("{0} / {1}", exp, next));
    // With 30 of 120 the bar is at 0.25. At the top it is set to full without dividing.
    expSlider->SetValue(isAtTop ? 1 : static_cast<float>(exp) / static_cast<float>(next), true);
    // The level follows the amount on show, not the saved one, so it rises as the counter passes
    // the threshold.
    levelText->SetText(std::to_string(levels.GetLevelByExp(stage.StageId(), stage.PrestigeCount(), exp)));
}

} // namespace velmora
