/*
 * Describes the shop's products and finds them by their own id or by the id that a store uses for
 * them.
 */
#pragma once

#include "game/foundation/CrossPlatformId.h"
#include "game/tables/DataTable.h"

namespace velmora {

struct ShopRow {
    std::string Id;
    std::string Name;
    bool IsVisible = false;
    std::string AdId;
    int DailyFreeCount = 0;
    int DailyAdCount = 0;
    std::string PlayStoreId;
    std::string AppStoreId;
    std::string IconPath;
    /// The template that shows the product's contents.
    std::string PrefabPath;
    std::string RewardId;
    velmora::ShopCategory ShopCategory{};
    velmora::PriceType PriceType{};
    int Price = 0;
    /// 0 is no limit.
    int PurchaseLimit = 0;
    velmora::ProductType ProductType{};

    // Derived from the two store ids by `Init`, and therefore not among the described columns.
    CrossPlatformId StoreProductId;

    // The order matters: the Play Store id goes first, the App Store id second.
    void Init() { StoreProductId = {PlayStoreId, AppStoreId}; }
};
BOOST_DESCRIBE_STRUCT(ShopRow, (),
                      (Id, Name, IsVisible, AdId, DailyFreeCount, DailyAdCount, PlayStoreId, AppStoreId, IconPath,
                       PrefabPath, RewardId, ShopCategory, PriceType, Price, PurchaseLimit, ProductType))

/// The shop's products.
class ShopTable : public DataTable<ShopTable, ShopRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    // Compares the pair that `Init` builds, so rows must have been through `Init` before this is
    // called.
    const Data* GetByStoreProductId(std::string_view storeProductId) const {
        return FindFirst([&](const Data& row) { return row.StoreProductId.Matches(storeProductId); });
    }
};

} // namespace velmora
