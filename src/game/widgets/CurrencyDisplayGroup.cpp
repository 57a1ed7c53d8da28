/*
 * Keeps one counter for each currency and tracks which group is current. Enabling a group puts it
 * at the end of a shared list and disabling takes it out, so Current falls back to the group
 * enabled before it. Show makes a counter the first time its currency is asked for; Hide only
 * deactivates the counters, and a later Show uses them again.
 */
#include "game/widgets/CurrencyDisplayGroup.h"

#include "engine/core/PerRun.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/ResourceService.h"
#include "game/save/UserData.h"
#include "game/widgets/CurrencyDisplay.h"

namespace velmora {

VELMORA_COMPONENT(CurrencyDisplayGroup);

namespace {

/// The enabled groups, oldest first.
std::vector<Ref<CurrencyDisplayGroup>>& CurrencyDisplayStack() {
    return PerRun<std::vector<Ref<CurrencyDisplayGroup>>>();
}

} // namespace

Ref<CurrencyDisplayGroup> CurrencyDisplayGroup::Current() {
    return CurrencyDisplayStack().empty() ? nullptr : CurrencyDisplayStack().back();
}

void CurrencyDisplayGroup::OnEnable() {
    CurrencyDisplayStack().emplace_back(*this);
}

void CurrencyDisplayGroup::OnDisable() {
    // Searches the whole list, since an older group can be disabled while a newer one is still
    // enabled.
    std::erase_if(CurrencyDisplayStack(), [this](const auto& group) { return group.Get() == this; });
}

void CurrencyDisplayGroup::Show(std::initializer_list<CurrencyType> currencyTypes) {
    Show(UserData::Main().CurrentStageId(), currencyTypes);
}

void CurrencyDisplayGroup::Show(const std::string& stageId, std::initializer_list<CurrencyType> currencyTypes) {
    // Counters that are not named here stay as they are, so call Hide first to be left with only
    // these.
    for (const CurrencyType type : currencyTypes) {
        Ref<CurrencyDisplay>& display = _currencyDisplays[type];
        if (!display) display = ResourceService::Instantiate<CurrencyDisplay>(currencyDisplayPrefab, *this);
        // Reused counters are set again too, because the stage may have changed.
        display->SetCurrency(type, stageId);
        display->Show();
    }
}

void CurrencyDisplayGroup::Hide() {
    for (const auto& [type, display] : _currencyDisplays) display->Hide();
}

Ref<CurrencyDisplay> CurrencyDisplayGroup::GetCurrencyDisplay(CurrencyType type) const {
    const auto found = _currencyDisplays.find(type);
    return found == _currencyDisplays.end() ? nullptr : found->second;
}

} // namespace velmora
