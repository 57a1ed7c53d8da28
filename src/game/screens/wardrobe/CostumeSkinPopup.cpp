/*
 * Runs the wardrobe popup by joining two tab pages, one preview and a set of buttons. Choosing a
 * tab makes its page the displayed one, and each selection on a page comes back as a signal that
 * redraws the preview and the buttons. The buttons act on the displayed page, whose own signal
 * then brings the popup up to date. A tab has to be selected before anything else runs, since the
 * other handlers use the displayed page.
 */
#include "game/screens/wardrobe/CostumeSkinPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Translation.h"
#include "game/foundation/TranslationText.h"
#include "game/save/UserData.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/screens/wardrobe/AvatarPreviewElement.h"
#include "game/screens/wardrobe/AvatarTabPage.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/PopupManager.h"
#include "game/widgets/TabController.h"

namespace velmora {

VELMORA_COMPONENT(CostumeSkinPopup);

void CostumeSkinPopup::OnWake() {
    tabController->Init();
    tabController->OnChangedSelectedTab.Connect(*this, &CostumeSkinPopup::OnSelectedTab);
    for (const auto& page : {skinTabPage, costumeTabPage})
        page->SelectedItemChanged.Connect(*this, &CostumeSkinPopup::RefreshBySelection);

    equipButton->OnClickButton.Connect(*this, &CostumeSkinPopup::OnClickEquipButton);
    unequipButton->OnClickButton.Connect(*this, &CostumeSkinPopup::OnClickUnequipButton);
    buyButton->OnClickButton.Connect(*this, &CostumeSkinPopup::OnClickBuyButton);
}

void CostumeSkinPopup::OnEnable() {
    FullScreenPopup::OnEnable();
    // Both ids are set before the skin tab is selected, because OnSelectedTab draws the cells and
    // the preview from them. Resetting an id emits nothing by itself.
    skinTabPage->ResetSelectedItem();
    costumeTabPage->ResetSelectedItem();
    skinTabPage->SetSelected();
    UserData::GetFromMain<UserGrowthData>().OnAcquireAvatarItem.Connect(*this, &CostumeSkinPopup::RefreshDisplayedPage);
}

void CostumeSkinPopup::OnDisable() {
    FullScreenPopup::OnDisable();
    UserData::GetFromMain<UserGrowthData>().OnAcquireAvatarItem.Disconnect(*this);
}

void CostumeSkinPopup::OnSelectedTab(TabPage& page) {
    // The cast is to a reference, so a tab whose page is not an AvatarTabPage throws
    // std::bad_cast.
    _displayingPage = dynamic_cast<AvatarTabPage&>(page);
    _displayingPage->Refresh();
    _displayingPage->ScrollViewMoveToTop();
    RefreshBySelection();
}

// Keeps the selection and scroll position while ownership changes, for example when a selected
// item goes from NotOwned to CanEquip and needs another button.
void CostumeSkinPopup::RefreshDisplayedPage() {
    _displayingPage->Refresh();
    RefreshBySelection();
}

void CostumeSkinPopup::RefreshBySelection() {
    const AvatarItem item = AvatarItem::Of(_displayingPage->GetAvatarType(), _displayingPage->SelectedItemId());
    // Each page keeps its own selection, so the preview combines the chosen skin with the chosen
    // costume whichever tab is open, even if neither is owned.
    previewElement->SetSkin(skinTabPage->SelectedItemId());
    previewElement->SetCostume(costumeTabPage->SelectedItemId());
    previewElement->UpdateUpperScreenElements(item);
    UpdateButtonStates(item);
}

void CostumeSkinPopup::UpdateButtonStates(const AvatarItem& item) {
    using enum AvatarItemState;
    const AvatarItemState state = _displayingPage->CheckState(item.Id);
    const bool isNoCostume = item.Id == Consts::DefaultCostumeId;
    const bool isInGacha = item.ObtainType == AvatarObtainType::Gacha;

    // A worn costume other than the default shows this text and the unequip button. The default
    // costume, when worn, shows only the buy button, while a worn default skin shows only this
    // text.
    equippedTextGroup->SetActive(state == Equipped && !isNoCostume);
    equipButton->Object().SetActive((state == CanEquip || state == SubEquipped) && !isNoCostume);
    unequipButton->Object().SetActive(state == Equipped && item.Id != _displayingPage->DefaultId());
    buyButton->Object().SetActive(isNoCostume || (state == NotOwned && isInGacha));
    obtainInfoTextGroup->SetActive(state == NotOwned && !isInGacha);
    obtainInfoText->SetText(
        Format("AvatarObtainInfo_{0}", item.ObtainType),
        [detail = item.ObtainDetail](const std::string& text) { return Format(text, Translation::GetText(detail)); });
}

void CostumeSkinPopup::OnClickEquipButton() {
    // Equipping ends in SelectedItemChanged, which swaps this button for the unequip button. A tap
    // the guard refuses changes nothing.
    if (_doubleTapGuard.TakesTap()) _displayingPage->Equip(_displayingPage->SelectedItemId());
}

void CostumeSkinPopup::OnClickUnequipButton() {
    // Taking an item off wears the page's default, and the selection moves to that default too.
    if (_doubleTapGuard.TakesTap()) _displayingPage->Unequip();
}

void CostumeSkinPopup::OnClickBuyButton() {
    if (!_doubleTapGuard.TakesTap()) return;
    // The page shows what is owned; whatever the shop changed shows when the player comes back.
    PopupManager::Open<ShopPopup>().OnClose.Connect(*this, &CostumeSkinPopup::RefreshDisplayedPage);
}

} // namespace velmora
