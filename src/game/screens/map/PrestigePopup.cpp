/*
 * Previews a prestige and carries it out. Init caches the stage's save data and the unwrapped
 * rewards for its present prestige count; the two reward labels and the later grant draw on that
 * same list. Init has to run before the prestige button is used, since the click handler
 * dereferences the cached stage data.
 */
#include "game/screens/map/PrestigePopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/foundation/CommonExtends.h"
#include "game/progression/RewardSystem.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/screens/offers/Checkout.h"
#include "game/tables/CurrencyTable.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/GradeStar.h"

namespace velmora {

VELMORA_COMPONENT(PrestigePopup);

void PrestigePopup::OnWake() {
    PopupBase::OnWake();
    cancelButton->OnClickButton.Connect(*this, &PopupBase::Close);
    prestigeButton->OnClickButton.Connect(*this, &PrestigePopup::OnClickPrestigeButton);
}

void PrestigePopup::Init(const std::string& stageId) {
    _stageData = UserData::Main().GetStageDataById(stageId);
    const int count = _stageData->PrestigeCount();
    _rewards =
        RewardSystem::GetUnwrappedBundle(PrestigeTable::Instance().GetDataByStageIdAndLevel(stageId, count)->Reward);

    // With a prestige count of 0 the first widget shows 1 star and the last shows 2. Both calls
    // need gradeStars to be non-empty.
    gradeStars.front()->SetStarsCount(count + 1);
    gradeStars.back()->SetStarsCount(count + 2);
    for (const auto& icon : minimalIcons)
        icon->SetSprite(InterfaceExtends::LoadIconSprite(StageInfoTable::Instance().GetDataById(stageId)));
    const CurrencyRow& cash = CurrencyTable::Instance().GetDataByCurrencyType(CurrencyType::Cash);
    cashIcon->SetSprite(InterfaceExtends::LoadIconSprite(cash, {}, stageId));
    ShowReward(CurrencyType::Cash, *cashText);
    ShowReward(CurrencyType::FishToken, *fishText);
}

// Finds the first reward whose ItemId equals the formatted currency type. A second entry of that
// type would not be added in, and a missing one shows as 0.
void PrestigePopup::ShowReward(CurrencyType type, Text& label) const {
    const auto reward = std::ranges::find(_rewards, FormatValue(type), &Reward::ItemId);
    label.SetText(CommonExtends::GetLetterFormattedNumber(reward == _rewards.end() ? 0 : reward->ItemAmount));
}

void PrestigePopup::OnClickPrestigeButton() {
    auto& level = _stageData->GetFromStage<UserStageLevelData>();
    if (!level.PrestigeAvailable()) return;

    Checkout::TakeForFree(*this, [&] {
        RewardSystem::Receive(_rewards, _stageData->StageId());
        // Raised before LoadStage, so that the stage loads with the new prestige already recorded.
        level.SetPrestigeLevelUp();
        GameManager::Instance()->LoadStage(_stageData->StageId());
    });
}

} // namespace velmora
