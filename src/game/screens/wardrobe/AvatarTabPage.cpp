/*
 * Holds the steps the wardrobe pages share. Equipping wears the item and then selects it;
 * selecting stores the id, clears its new flag and refreshes the cells before emitting, so
 * listeners find the page up to date.
 */
#include "game/screens/wardrobe/AvatarTabPage.h"

#include "engine/canvas/ScrollView.h"

namespace velmora {

void AvatarTabPage::Equip(std::string itemId) {
    Wear(itemId);
    Select(std::move(itemId));
}

void AvatarTabPage::ScrollViewMoveToTop() {
    scrollRect->ScrollToStart();
}

void AvatarTabPage::AddCell(std::vector<AvatarElementData>& cells, const std::string& itemId) {
    const AvatarItem item = AvatarItem::Of(GetAvatarType(), itemId);
    if (item.ObtainType == AvatarObtainType::NotForSale) return;
    cells.push_back(
        {item, CheckState(itemId), itemId == _selectedItemId, [page = Ref(*this), itemId] { page->Select(itemId); }});
}

void AvatarTabPage::Select(std::string itemId) {
    _selectedItemId = std::move(itemId);
    ClearNewFlag(_selectedItemId);
    Refresh();
    SelectedItemChanged.Emit();
}

} // namespace velmora
