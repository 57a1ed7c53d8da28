#pragma once

#include "engine/scene/Asset.h"
#include "game/foundation/PathAttribute.h"
#include "game/widgets/HUDBase.h"

#include <map>

namespace velmora {

class IconTextElement;
class Template;

/// A badge that lists the items a guest is waiting for, with their counts.
class HUDOrderingIndicator final : public HUDBase {
public:
    static constexpr PathAttribute::Of<HUDOrderingIndicator> Path{HUDFolder};

    /// Takes any range of pairs of an item and a count. Call it again when the order changes.
    void SetItems(const std::ranges::range auto& orderingItems) {
        Order order;
        for (const auto& [type, count] : orderingItems) order.emplace_back(type, count);
        Show(order);
    }

private:
    using Order = std::vector<std::pair<StockItemType, int>>;

    /// This badge does not pop in.
    void OnEnable() override {}
    void OnRespawn() override { Show({}); }

    void Show(const Order& order);

    Asset<Template> itemLabelPrefab;
    Ref<SceneObject> itemLabelParent;

    std::map<StockItemType, Ref<IconTextElement>> _itemLabels;

    BOOST_DESCRIBE_CLASS(HUDOrderingIndicator, (HUDBase), (), (), (itemLabelPrefab, itemLabelParent))
};

} // namespace velmora
