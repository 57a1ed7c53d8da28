#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

namespace velmora {

class SpriteRenderer;

/// One piece of goods that units carry. It comes from the pool and goes back when it is used up.
class StockItem final : public Component {
public:
    /// The sound of stocking or handing over such an item.
    static const char* GetSfxNameByType(StockItemType type) {
        return type == StockItemType::Beverage ? "Can" : "Puff_1";
    }

    StockItemType GetStockItemType() const { return stockItemType; }
    SpriteRenderer& ItemSprite() const { return *itemSprite; }
    /// Where the next item of a stack sits.
    Transform& TopPoint() const { return *top; }

private:
    void OnRespawn() override;

    StockItemType stockItemType{};
    Ref<SpriteRenderer> itemSprite;
    Ref<Transform> top;

    BOOST_DESCRIBE_CLASS(StockItem, (Component), (), (), (stockItemType, itemSprite, top))
};

} // namespace velmora
