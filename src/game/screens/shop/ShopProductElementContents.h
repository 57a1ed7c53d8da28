#pragma once

#include "engine/scene/Component.h"
#include "game/screens/shop/ProductElementData.h"

namespace velmora {

class Image;
class RedDot;
class RewardElementGroup;
class Text;

/// The look of a product inside its cell: a picture, an amount and a price.
class ShopProductElementContents : public Component {
public:
    virtual void Refresh(const ProductElementData& data);

protected:
    void SetImageIcon(Asset<Sprite> sprite);
    void SetAmountText(std::string_view amount);
    /// Without a sprite the price stands alone.
    void SetCurrencyIcon(Asset<Sprite> sprite);
    void SetPriceText(std::string_view price);
    void SetVisualActivated(bool canPurchase);

private:
    Ref<Image> image;
    Ref<Text> amountText;
    Ref<Image> currencyIconImage;
    Ref<Text> priceText;
    /// Covers a product that cannot be had now.
    Ref<SceneObject> purchasedImage;

    BOOST_DESCRIBE_CLASS(ShopProductElementContents, (Component), (), (),
                         (image, amountText, currencyIconImage, priceText, purchasedImage))
};

/// A daily product, which is free at first and then costs an ad.
class ShopProductElementDaily final : public ShopProductElementContents {
public:
    void Refresh(const ProductElementData& data) override;

private:
    Ref<RedDot> redDot;

    BOOST_DESCRIBE_CLASS(ShopProductElementDaily, (ShopProductElementContents), (), (), (redDot))
};

/// A package, which lists its rewards in place of one picture and amount.
class ShopProductElementPackage final : public ShopProductElementContents {
public:
    void Refresh(const ProductElementData& data) override;

private:
    Ref<RewardElementGroup> rewardElementGroup;

    BOOST_DESCRIBE_CLASS(ShopProductElementPackage, (ShopProductElementContents), (), (), (rewardElementGroup))
};

} // namespace velmora
