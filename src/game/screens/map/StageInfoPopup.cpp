/*
 * Shows one stage's state and leads on to prestige or travel. Init binds the card to a stage,
 * subscribes to that stage's currency and the main currency, fills the parts that stay fixed while
 * it is shown, then calls Refresh for the rest. Every currency change runs Refresh again, which
 * re-reads the level, the prestige state and the upgrade list. OnDisable ends both subscriptions,
 * and only Init makes them, so the card needs Init each time it is shown again.
 */
#include "game/screens/map/StageInfoPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Consts.h"
#include "game/foundation/SOButtonTheme.h"
#include "game/foundation/TranslationText.h"
#include "game/progression/RedDot.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/screens/idle/IdleEarningsCollectedElement.h"
#include "game/screens/idle/IdleEarningsUpgradeList.h"
#include "game/screens/map/PrestigePopup.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/widgets/ButtonTheme.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/CurrencyDisplayGroup.h"
#include "game/widgets/GradeStar.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(StageInfoPopup);

void StageInfoPopup::OnWake() {
    PopupBase::OnWake();
    prestigeButton->OnClickButton.Connect(*this, &StageInfoPopup::OnClickPrestigeButton);
    goButton->OnClickButton.Connect(*this, &StageInfoPopup::OnClickGoButton);
    // Buying an upgrade changes the earnings shown beside it, so the list notifies the collected
    // element directly, without passing through Refresh.
    idleEarningsUpgrades->OnUpgraded.Connect(*idleEarningsCollected, &IdleEarningsCollectedElement::UpdateIdleEarnings);
}

std::string StageInfoPopup::StageId() const {
    return _stageData ? _stageData->StageId() : std::string();
}

void StageInfoPopup::Init(const std::string& stageId) {
    _stageData = UserData::Main().GetStageDataById(stageId);
    // Connected here and not on wake, because the stage's own purse is known only once _stageData
    // is set, and Refresh dereferences _stageData without a check.
    for (auto* purse : {&_stageData->GetFromStage<UserCurrencyData>(), &UserData::GetFromMain<UserCurrencyData>()})
        purse->OnChangeCurrency.Connect(*this, &StageInfoPopup::Refresh);

    const StageInfoRow& info = StageInfoTable::Instance().GetDataById(stageId);
    stageName->SetText(info.StageName);
    stageMinimalIcon->SetSprite(InterfaceExtends::LoadIconSprite(info.MinimalIconPath));
    const bool isCurrent = stageId == UserData::Main().CurrentStageId();
    currentStageText->SetActive(isCurrent);
    goButton->Object().SetActive(!isCurrent);

    currencyDisplayGroup->Show(stageId, {CurrencyType::Cash, CurrencyType::Gem, CurrencyType::FishToken});
    prestigeRedDot->SetClassUnlockCondition(
        std::make_shared<UnlockCondition>(ConditionType::CanPrestige, Tag{}, "", stageId));
    idleEarningsCollected->Init(stageId);
    idleEarningsUpgrades->Init(*_stageData);
    // Comes last, since it updates the upgrade list, which has only now been given its stage.
    Refresh();
}

void StageInfoPopup::OnDisable() {
    PopupBase::OnDisable();
    // The card may be disabled before any Init, when there is no stage purse to disconnect from.
    if (_stageData) _stageData->GetFromStage<UserCurrencyData>().OnChangeCurrency.Disconnect(*this);
    UserData::GetFromMain<UserCurrencyData>().OnChangeCurrency.Disconnect(*this);
}

void StageInfoPopup::Refresh() {
    levelText->SetText(std::to_string(_stageData->GetFromStage<UserStageLevelData>().Level()));
    RefreshPrestige();
    idleEarningsUpgrades->UpdateIdleEarningsUpgrades();
}

// Derives the whole prestige area from the count and CanPrestige. At a count of 2 below the
// maximum it shows 3 stars and the required level from the row for 2; at the maximum it shows the
// notice instead, with the disabled theme and no icon.
void StageInfoPopup::RefreshPrestige() {
    const int count = _stageData->PrestigeCount();
    const bool isAtMax = count >= Consts::MaxPrestigeCount;
    const bool canPrestige = CanPrestige();
    gradeStar->SetStarsCount(count + 1);
    prestigeButton->GetComponent<ButtonTheme>()->ChangeTheme(canPrestige ? prestigeButtonEnableTheme
                                                                         : prestigeButtonDisableTheme);
    prestigeButtonIcon->SetActive(canPrestige);
    prestigeButtonText->Object().SetActive(!isAtMax);
    prestigeReqLevelGroup->SetActive(!isAtMax);
    prestigeMaxReachedText->SetActive(isAtMax);
    // Leaves before the lookup, whose result is dereferenced unchecked, so the table needs no row
    // for the maximum count.
    if (isAtMax) return;

    const int required =
        PrestigeTable::Instance().GetDataByStageIdAndLevel(_stageData->StageId(), count)->RequiredLevel;
    prestigeButtonText->SetFormat(canPrestige ? "PrestigeLevel" : "RequiredLevel", required);
    prestigeReqLevelText->SetText(std::to_string(required));
}

bool StageInfoPopup::CanPrestige() const {
    return _stageData->PrestigeCount() < Consts::MaxPrestigeCount &&
           _stageData->GetFromStage<UserStageLevelData>().PrestigeAvailable();
}

void StageInfoPopup::OnClickPrestigeButton() {
    // Asks again at the tap, as the disabled theme is only set by RefreshPrestige and is not
    // relied on to stop clicks.
    if (CanPrestige()) PopupManager::Open<PrestigePopup>().Init(_stageData->StageId());
}

void StageInfoPopup::OnClickGoButton() {
    if (IsBusy()) return;
    SetHeld(true); // It goes with the scene.
    GameManager::Instance()->LoadStage(_stageData->StageId());
}

} // namespace velmora
