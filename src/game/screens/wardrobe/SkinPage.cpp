/*
 * Shows the skins as one flat list and answers the shared page's questions from the player's
 * growth record. Refresh walks the skin table in its own order, and AddCell leaves out what is not
 * for sale. Wearing a skin or clearing its new flag writes to the same record that CheckState and
 * EquippedItemId read.
 */
#include "game/screens/wardrobe/SkinPage.h"

#include "engine/canvas/ScrollView.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/save/UserData.h"
#include "game/tables/SkinTable.h"
#include "game/widgets/TabIndexButton.h"

namespace velmora {

VELMORA_COMPONENT(SkinPage);

std::string SkinPage::DefaultId() const {
    return Consts::DefaultSkinId;
}

std::string SkinPage::EquippedItemId() const {
    return UserData::GetFromMain<UserGrowthData>().EquippingSkinId();
}

AvatarItemState SkinPage::CheckState(const std::string& itemId) const {
    using enum AvatarItemState;
    if (itemId == EquippedItemId()) return Equipped;
    return UserData::GetFromMain<UserGrowthData>().HasSkin(itemId) ? CanEquip : NotOwned;
}

void SkinPage::Refresh() {
    std::vector<AvatarElementData> cells;
    for (const SkinRow& row : SkinTable::Instance()) AddCell(cells, row.Id);
    skins->RefreshContent(cells);
}

void SkinPage::Wear(const std::string& itemId) {
    UserData::GetFromMain<UserGrowthData>().EquipSkin(itemId);
}

void SkinPage::ClearNewFlag(const std::string& itemId) {
    auto& growth = UserData::GetFromMain<UserGrowthData>();
    // The record is written only when the flag is set, so selecting the same skin again changes
    // nothing.
    if (growth.IsNewSkin(itemId)) growth.SetSkinIsNew(itemId, false);
}

} // namespace velmora
