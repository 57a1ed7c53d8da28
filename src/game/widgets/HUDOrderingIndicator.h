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

    /// Each item with its count.
    using Order = std::vector<std::pair<StockItemType, int>>;

    /// Labels that stay keep their places, and new ones follow.
    void SetItems(const Order& order);

private:
    /// This badge does not pop in.
    void OnEnable() override {}
    void OnRespawn() override { SetItems({}); }

    Asset<Template> itemLabelPrefab;
    Ref<SceneObject> itemLabelParent;

    std::map<StockItemType, Ref<IconTextElement>> _itemLabels;

    BOOST_DESCRIBE_CLASS(HUDOrderingIndicator, (HUDBase), (), (), (itemLabelPrefab, itemLabelParent))
};

} // namespace velmora
