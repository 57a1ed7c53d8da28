/*
 * Writes a product's data into the images and texts of its look. The base class fills in picture,
 * amount, currency, price and cover; the daily variant runs that first and then overrides the
 * price, while the package variant picks single setters and adds its reward list. Refreshes may
 * follow one another on the same instance, so both outcomes of a condition have to be written.
 */
#include "game/screens/shop/ShopProductElementContents.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/progression/RedDot.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/screens/offers/AdButton.h"
#include "game/screens/rewards/RewardElementGroup.h"
#include "game/tables/ShopTable.h"

namespace velmora {

VELMORA_COMPONENT(ShopProductElementContents);
VELMORA_COMPONENT(ShopProductElementDaily);
VELMORA_COMPONENT(ShopProductElementPackage);

void ShopProductElementContents::Refresh(const ProductElementData& data) {
    SetImageIcon(data.IconSprite);
    SetAmountText(data.AmountText);
    SetCurrencyIcon(data.CurrencySprite);
    SetPriceText(data.PriceText);
    SetVisualActivated(data.CanPurchase);
}

void ShopProductElementContents::SetImageIcon(Asset<Sprite> sprite) {
    image->SetSprite(std::move(sprite));
}

void ShopProductElementContents::SetAmountText(std::string_view amount) {
    amountText->SetText(amount);
}

void ShopProductElementContents::SetCurrencyIcon(Asset<Sprite> sprite) {
    // Must come before the next line, which moves the sprite away and leaves nothing to test.
    currencyIconImage->Object().SetActive(sprite != nullptr);
    currencyIconImage->SetSprite(std::move(sprite));
}

void ShopProductElementContents::SetPriceText(std::string_view price) {
    priceText->SetText(price);
}

void ShopProductElementContents::SetVisualActivated(bool canPurchase) {
    purchasedImage->SetActive(!canPurchase);
}

void ShopProductElementDaily::Refresh(const ProductElementData& data) {
    ShopProductElementContents::Refresh(data);
    redDot->SetClassUnlockCondition(ConditionType::DailyFreeShopProduct, data.Id);
    // While a free receipt is left, the base class's price text stays and only the icon goes. Once
    // the free ones are used up, the ad's icon and text take their place.
    if (UserData::GetFromMain<UserProfileData>().HasDailyFreeRewardCount(data.Id)) return SetCurrencyIcon({});

    const AdButton::AdViewInfo face = AdButton::GetAdViewInfo(true);
    SetCurrencyIcon(face.Icon);
    SetPriceText(face.Text);
}

void ShopProductElementPackage::Refresh(const ProductElementData& data) {
    // Calls the setters itself in place of the base Refresh, leaving picture and amount untouched.
    // A step added to the base has to be repeated here if packages need it.
    SetCurrencyIcon(data.CurrencySprite);
    SetPriceText(data.PriceText);
    SetVisualActivated(data.CanPurchase);
    // The data carries no list of rewards, so the row is looked up again by its id.
    rewardElementGroup->RefreshContent(
        RewardSystem::GetUnwrappedBundle(ShopTable::Instance().GetDataById(data.Id).RewardId));
}

} // namespace velmora
