#pragma once

#include "engine/scene/Asset.h"
#include "game/hotel/facilities/StockFacility.h"

namespace velmora {

class SpriteRenderer;
class StockItem;
class Template;

/// The shelf of a self-serving room. Its stock lies on it, an item to a slot, and it can be topped up at any time.
class SelfServingItemFaclility final : public StockFacility {
public:
    void Bind(UserStockFacilityStateData& record, RoomBase& room) override;

    bool IsFull() const override { return CurrentAmount() >= MaxAmount(); }
    int LackingBundleAmount() const override { return BundlesFor(MaxAmount() - CurrentAmount()); }

    using StockFacility::SetOutOfStock;
    void Restock() override;
    void SetOutOfStock() override;
    void EndRestock(AnimalUnit& unit) override;

    /// Hands the guest the last item. The room sends the guest on.
    Routine UseFacilityRoutine(Ref<GuestUnit> guest) override;

private:
    int MaxAmount() const override { return static_cast<int>(placeHolders.size()); }
    Routine RestockRoutine(Ref<AnimalUnit> carrier) override;

    /// Makes the items match the saved amount.
    void UpdateItems();
    void Unpack(StockItem& carried);
    /// Makes the item that of the next slot, and gives that slot's place.
    Vec3 Shelve(StockItem& item);

    Asset<Template> stockItemPrefab;
    /// In filling order. They are unseen, and give each slot's place, parent and draw order.
    std::vector<Ref<SpriteRenderer>> placeHolders;

    std::vector<Ref<StockItem>> _items;

    BOOST_DESCRIBE_CLASS(SelfServingItemFaclility, (StockFacility), (), (), (stockItemPrefab, placeHolders))
};

} // namespace velmora
