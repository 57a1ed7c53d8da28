/*
 * Shows the ability ladder as a scrolling list, sells the next level and animates the climb to it.
 * OnWake builds the list data once, and OnEnable connects to the token and level signals and draws
 * the saved state. A click only spends tokens and raises the level; the level signal then brings
 * control back to OnAbilityLevelUp, which redraws the panel and the list and starts the climb. The
 * climb scrolls to the new rung, holds it empty, then raises the progress layer and the rung's own
 * line together.
 */
#include "game/screens/ability/AbilityPopup.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"
#include "game/screens/ability/AbilityElement.h"
#include "game/services/CloudManager.h"
#include "game/tables/AbilityUpgradeTable.h"
#include "game/widgets/ButtonTheme.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/CurrencyDisplayGroup.h"

namespace velmora {
namespace {

constexpr float CellHeight = 160;
constexpr float FooterHeight = 300;
constexpr float ScrollSeconds = 0.15F;
/// The new rung stays empty until the scroll has brought it into view.
constexpr float HoldSeconds = 0.2F;
constexpr float FillSeconds = 0.15F;

UserGrowthData& Growth() {
    return UserData::GetFromMain<UserGrowthData>();
}

CurrencyProvider Tokens() {
    return UserData::GetCurrencyProvider(CurrencyType::FishToken);
}

/// Null at the top of the ladder.
const AbilityUpgradeRow* NextLevel() {
    return AbilityUpgradeTable::Instance().TryGetDataByLevel(Growth().AbilityLevel() + 1);
}

} // namespace

VELMORA_COMPONENT(AbilityPopup);

void AbilityPopup::OnWake() {
    for (const AbilityUpgradeRow& row : AbilityUpgradeTable::Instance()) _data.push_back(&row);
    // DataIndexOf counts back from the end, so the table must hold each level from 2 upwards
    // exactly once. With levels 2 to 10 there are ten cells: level 10 has index 0, level 2 has
    // index 8 and the foot has index 9.
    std::ranges::sort(_data, std::greater(), &AbilityUpgradeRow::Level);
    _data.push_back(nullptr);

    scroller->SetDelegate(*this);
    levelUpButton->OnClickButton.Connect(*this, &AbilityPopup::OnClickAbilityLevelUp);
}

void AbilityPopup::OnEnable() {
    FullScreenPopup::OnEnable();
    currencyDisplayGroup->Show({CurrencyType::FishToken});
    Tokens().Record->OnChangeCurrency.Connect(*this, &AbilityPopup::RefreshLevelPanel);
    Growth().OnAbilityLevelUp.Connect(*this, &AbilityPopup::OnAbilityLevelUp);
    RefreshLevelPanel();

    const int level = Growth().AbilityLevel();
    scroller->ReloadData();
    scroller->SetOffset(scroller->CellOffset(DataIndexOf(level + 1)));
    progressLayer->SetHeight(level > 1 ? ProgressHeightAt(level) : 0);
    // A climb that did not reach its end has left the button disabled.
    levelUpButton->SetEnabled(true);
}

void AbilityPopup::OnDisable() {
    Tokens().Record->OnChangeCurrency.Disconnect(*this);
    Growth().OnAbilityLevelUp.Disconnect(*this);
    currencyDisplayGroup->Hide();
    FullScreenPopup::OnDisable();
}

float AbilityPopup::GetCellViewSize(int dataIndex) const {
    return _data[dataIndex] ? CellHeight : FooterHeight;
}

Component& AbilityPopup::GetCellView(int dataIndex) {
    auto& cell = scroller->TakeCell<AbilityElement>(cellViewPrefab);
    // The size goes in before SetData or SetToFooter, because both compute the line's height from
    // it.
    cell.SetElementSize(GetCellViewSize(dataIndex));
    // The top cell's line ends at its node, halfway up, since no rung follows above it.
    cell.SetLineYAsAnchor(0, dataIndex == 0 ? 0.5F : 1);
    if (const AbilityUpgradeRow* row = _data[dataIndex])
        cell.SetData(*row);
    else
        cell.SetToFooter();
    return cell;
}

void AbilityPopup::RefreshLevelPanel() {
    const AbilityUpgradeRow* next = NextLevel();
    levelText->SetText(Translation::GetFormat("LevelN", Growth().AbilityLevel()));
    maxLayer->SetActive(next == nullptr);
    tokenLayer->SetActive(next != nullptr);
    levelUpButton->Object().SetActive(next != nullptr);
    if (!next) return;

    const std::int64_t owned = Tokens().GetAmount();
    const bool isShort = owned < next->Price;
    const std::string ownedText =
        isShort ? CommonExtends::InLackingColor(std::to_string(owned)) : std::to_string(owned);
    tokenText->SetText(Format("{0}/{1}", ownedText, next->Price));
    levelUpButtonTheme->ChangeTheme(isShort ? grayscaleTheme : affordableTheme);
}

void AbilityPopup::OnClickAbilityLevelUp() {
    const AbilityUpgradeRow* next = NextLevel();
    // A short balance only changes the button's theme and it still takes clicks, so the price is
    // checked again here.
    if (!next || Tokens().GetAmount() < next->Price) return;
    Tokens().Consume(next->Price);
    Growth().LevelUpAbility();
}

void AbilityPopup::OnAbilityLevelUp(int level) {
    AudioManager::PlaySfx("SuccessJingle", nullptr, AudioType::SfxUI);
    RefreshLevelPanel();
    CloudManager::Instance()->CheckConflict(true);

    // A climb that is cut short must not leave its rung half filled.
    _moveRoutine.Stop();
    // The saved level is already the new one, so the reload draws the new rung full. The climb
    // empties it again before filling it.
    scroller->ReloadData();
    _moveRoutine = StartRoutine(ClimbRoutine(level));
}

// With ten cells and no spacing between them, level 3 has index 7, and the height is 160 + 160 +
// 300 = 620.
float AbilityPopup::ProgressHeightAt(int level) const {
    return scroller->CellOffset(GetNumberOfCells()) - scroller->CellOffset(DataIndexOf(level));
}

Routine AbilityPopup::ClimbRoutine(int level) {
    levelUpButton->SetEnabled(false);
    // The first climb has two steps, because the foot is still empty at level 1. Rung 2 is emptied
    // beforehand so that it does not show full above a foot that is still filling.
    if (level == 2) {
        if (const auto rung = scroller->VisibleCell<AbilityElement>(DataIndexOf(level))) rung->SetFill(0);
        co_await MoveToProgressLayerRoutine(1);
    }
    co_await MoveToProgressLayerRoutine(level);
    levelUpButton->SetEnabled(true);
}

Routine AbilityPopup::MoveToProgressLayerRoutine(int level) {
    const int dataIndex = DataIndexOf(level);
    const float cellBottom = scroller->CellOffset(dataIndex + 1);
    // Aims the cell's lower edge at the middle of the view. The hold below outlasts this scroll,
    // 0.2 against 0.15 seconds.
    scroller->ScrollTo(cellBottom - RectTransform::Of(*scroller).Height() / 2, ScrollSeconds, Ease::OutSine);
    for (float elapsed = 0; elapsed < HoldSeconds; elapsed += Time::Delta()) {
        // Repeated each frame, because the scroll can bring in a cell that SetData has just drawn
        // full.
        if (const auto cell = scroller->VisibleCell<AbilityElement>(dataIndex)) cell->SetFill(0);
        co_await NextFrame();
    }

    Tweens::Kill(*progressLayer, true);
    // Has the same duration and easing as the cell's own fill, so that the layer and the line rise
    // together. If the cell is out of view, the routine ends without waiting for this tween.
    Tweens::Height(*progressLayer, ProgressHeightAt(level), FillSeconds).SetEase(Ease::OutSine);
    if (const auto cell = scroller->VisibleCell<AbilityElement>(dataIndex))
        co_await cell->FillToFullRoutine(FillSeconds);
}

} // namespace velmora
