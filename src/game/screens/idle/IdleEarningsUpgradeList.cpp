/*
 * Lists the cheapest upgrades that the stage has not bought yet and sells them for fish tokens. A
 * purchase runs as a routine: it pays, records the upgrade, waits for the row to slide out, then
 * announces it and rebuilds the list.
 */
#include "game/screens/idle/IdleEarningsUpgradeList.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/Consts.h"
#include "game/save/UserData.h"
#include "game/tables/IdleEarningsUpgradeTable.h"

namespace velmora {

VELMORA_COMPONENT(IdleEarningsUpgradeList);

void IdleEarningsUpgradeList::Init(UserStageData& stage) {
    _stageData = stage;
    _leavingRowCount = 0;
    UpdateIdleEarningsUpgrades();
}

void IdleEarningsUpgradeList::UpdateIdleEarningsUpgrades() {
    // A rebuild would reset rows in mid-slide. With two rows leaving, the first to finish lowers
    // the count to 1 and returns here; the second reaches 0 and rebuilds.
    if (_leavingRowCount > 0) return;

    auto upgrades = IdleEarningsUpgradeTable::Instance().GetDatasByStageId(_stageData->StageId());
    std::erase_if(upgrades,
                  [&](const auto* row) { return ValueOf(_stageData->IdleEarningsUpgraded(), row->UpgradeName); });
    // Sorted before the cut, so the cut drops the dearest. Equal prices keep their table order.
    std::ranges::stable_sort(upgrades, {}, &IdleEarningsUpgradeRow::Price);
    if (std::ssize(upgrades) > Consts::IdleUpgradeShowMaxCount) upgrades.resize(Consts::IdleUpgradeShowMaxCount);

    allUpgradeIsDoneText->SetActive(upgrades.empty());
    RefreshContent(upgrades, [this](IdleEarningsUpgradeElement& row, const IdleEarningsUpgradeRow* upgrade) {
        row.SetOnClickPayButton([this, &row, upgrade] { StartRoutine(IdleEarningsUpgradeRoutine(row, upgrade)); });
    });
}

Routine IdleEarningsUpgradeList::IdleEarningsUpgradeRoutine(Ref<IdleEarningsUpgradeElement> row,
                                                            const IdleEarningsUpgradeRow* upgrade) {
    const CurrencyProvider tokens = UserData::GetCurrencyProvider(CurrencyType::FishToken);
    if (tokens.GetAmount() < upgrade->Price) co_return;

    tokens.Consume(upgrade->Price);
    // Recorded before the wait, so the rebuild afterwards filters this upgrade out.
    _stageData->SetUpgradedIdleEarningsAddition(upgrade->UpgradeName);
    AudioManager::PlaySfx("IdleEarningsLevelUp", nullptr, AudioType::SfxUI);

    ++_leavingRowCount;
    co_await row->SlideOut();
    --_leavingRowCount;
    OnUpgraded.Emit();
    UpdateIdleEarningsUpgrades();
}

} // namespace velmora
