#pragma once

#include "game/foundation/Enums.h"
#include "game/foundation/PathAttribute.h"
#include "game/widgets/DoubleTapGuard.h"
#include "game/widgets/FullScreenPopup.h"

namespace velmora {

class CurrencyDisplayGroup;
class RectTransform;
class ScrollView;
class ShopGridElementGroup;
class ShopProductElement;
struct ShopRow;

/// Lists the shop table's products by category, and sells them for gems, real money or ads.
class ShopPopup final : public FullScreenPopup {
public:
    static constexpr PathAttribute::Of<ShopPopup> Path{PopupFolder};

    struct ShopGridLayout {
        Ref<velmora::ShopGridElementGroup> ShopGridElementGroup;
        ShopCategory Category{};

        BOOST_DESCRIBE_CLASS(ShopGridLayout, (), (ShopGridElementGroup, Category), (), ())
    };

    /// Rebuilds every grid from the table and the save.
    void RefreshContent();

    Routine ScrollToCategory(ShopCategory category);
    /// Null when the template has no grid for it.
    const ShopGridLayout* GetShopGridLayoutByCategory(ShopCategory category) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowCurrencies();
    void OnChangeCurrency();
    void RefreshGrid(const ShopGridLayout& grid);

    void OnClickElementButton(ShopProductElement& element, const std::string& productId);
    void BuyWithGems(const ShopRow& product, Vec3 from);
    void BuyInStore(const ShopRow& product);
    void TakeDailyProduct(const ShopRow& product, Vec3 from);

    Ref<ScrollView> scrollView;
    Ref<CurrencyDisplayGroup> currencyDisplayGroup;
    std::vector<ShopGridLayout> shopGridLayouts;
    /// May be absent.
    Ref<RectTransform> slideUpTarget;

    bool _showsAdTickets = false;
    DoubleTapGuard _doubleTapGuard;

    BOOST_DESCRIBE_CLASS(ShopPopup, (FullScreenPopup), (), (),
                         (scrollView, currencyDisplayGroup, shopGridLayouts, slideUpTarget))
};

} // namespace velmora
