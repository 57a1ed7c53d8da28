/*
 * Shows the costumes grouped by collection and answers the shared page's questions from the
 * player's growth record. Refresh builds one row per collection and fills it through AddCell,
 * which asks CheckState about each costume for sale. Wearing and clearing the new flag write to
 * that same record, so the next Refresh shows them.
 */
#include "game/screens/wardrobe/CostumePage.h"

#include "engine/canvas/ScrollView.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/save/UserData.h"
#include "game/screens/wardrobe/CostumeCollectionElement.h"
#include "game/tables/CostumeCollectionTable.h"
#include "game/tables/CostumeTable.h"
#include "game/widgets/TabIndexButton.h"

namespace velmora {

VELMORA_COMPONENT(CostumePage);

std::string CostumePage::DefaultId() const {
    return Consts::DefaultCostumeId;
}

std::string CostumePage::EquippedItemId() const {
    return UserData::GetFromMain<UserGrowthData>().EquippingCostumeId();
}

AvatarItemState CostumePage::CheckState(const std::string& itemId) const {
    using enum AvatarItemState;
    auto& growth = UserData::GetFromMain<UserGrowthData>();
    // This test comes first because the worn costume also belongs to the equipped collection and
    // could otherwise come out as SubEquipped.
    if (itemId == EquippedItemId()) return Equipped;

    const std::string& collection = CostumeTable::Instance().GetDataByCostumeId(itemId).CostumeCollection;
    if (collection == growth.EquippingCostumeCollectionId() && growth.HasWholeCollectionOfCostume(itemId))
        return SubEquipped;
    return growth.HasCostume(itemId) ? CanEquip : NotOwned;
}

void CostumePage::Refresh() {
    // The first collection is that of wearing nothing.
    const auto ordered = CostumeCollectionTable::Instance().GetOrderedDatas();
    std::vector<CostumeCollectionElementData> rows;
    // Skipping the first entry needs a table with at least one row; of three collections, the
    // second and third are shown.
    for (const CostumeCollectionRow* collection : std::span(ordered).subspan(1)) {
        // The row is added before its cells, as AddCell writes straight into the last row's list.
        rows.push_back({collection, {}});
        for (const CostumeRow* costume : CostumeTable::Instance().GetDatasByCollectionId(collection->Id))
            AddCell(rows.back().Costumes, costume->CostumeId);
    }
    collections->RefreshContent(rows);
}

void CostumePage::Wear(const std::string& itemId) {
    UserData::GetFromMain<UserGrowthData>().EquipCostume(itemId);
}

void CostumePage::ClearNewFlag(const std::string& itemId) {
    auto& growth = UserData::GetFromMain<UserGrowthData>();
    if (growth.IsNewCostume(itemId)) growth.SetCostumeIsNew(itemId, false);
}

} // namespace velmora
