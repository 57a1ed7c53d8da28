/*
 * Keeps one label for each item type of an order. SetItems first destroys the labels whose type
 * has left the order, then creates or updates the rest.
 */
#include "game/widgets/HUDOrderingIndicator.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/ResourceService.h"
#include "game/save/InterfaceExtends.h"
#include "game/tables/StockItemTable.h"
#include "game/widgets/IconTextElement.h"

namespace velmora {

VELMORA_COMPONENT(HUDOrderingIndicator);

void HUDOrderingIndicator::SetItems(const Order& order) {
    std::erase_if(_itemLabels, [&](const auto& entry) {
        const bool isGone = std::ranges::find(order, entry.first, &Order::value_type::first) == order.end();
        if (isGone) ResourceService::Destroy(entry.second);
        return isGone;
    });
    for (const auto& [type, count] : order) {
        // The index operator inserts an empty reference for a new type, so only new types get a
        // label and an icon, while the count is rewritten on every call.
        Ref<IconTextElement>& label = _itemLabels[type];
        if (!label) {
            label = ResourceService::Instantiate<IconTextElement>(itemLabelPrefab, itemLabelParent);
            label->SetIcon(InterfaceExtends::LoadUIIconSprite(StockItemTable::Instance().GetDataByStockItemType(type)));
        }
        label->SetText(std::to_string(count));
    }
}

} // namespace velmora
