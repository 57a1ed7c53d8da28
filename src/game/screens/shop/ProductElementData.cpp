/*
 * Turns a shop row into the snapshot that a cell displays, drawing on the tables, the save and the
 * store's metadata at the moment of the call. The result does not follow later changes, so it has
 * to be built again after a purchase or a new day, as ShopPopup does on each refresh.
 */
#include "game/screens/shop/ProductElementData.h"

#include "engine/render/Sprite.h"
#include "game/foundation/ResourceService.h"
#include "game/foundation/Translation.h"
#include "game/progression/RewardSystem.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/screens/offers/AdButton.h"
#include "game/services/IAPManager.h"
#include "game/tables/CurrencyTable.h"
#include "game/tables/RewardTable.h"
#include "game/tables/ShopTable.h"

namespace velmora {
namespace {

// Cash and daily rewards take their text from RewardSystem unless they are sold for real money.
// Everything else shows the table's number: a Cash row priced as IAP with an ItemAmount of 500
// reads "500".
std::string AmountTextOf(const ShopRow& row) {
    const Reward& reward = RewardTable::Instance().GetDataById(row.RewardId).Reward;
    const bool mayFollowEarnings = row.ShopCategory == ShopCategory::Cash || row.ShopCategory == ShopCategory::Daily;
    return mayFollowEarnings && row.PriceType != PriceType::IAP ? RewardSystem::GetRewardInfo(reward).AmountText
                                                                : std::to_string(reward.ItemAmount);
}

// The empty asset for IAP makes the contents hide the currency icon. Price types other than IAP
// and Ads end up with the gem icon.
Asset<Sprite> CurrencySpriteOf(const ShopRow& row) {
    if (row.PriceType == PriceType::IAP) return {};
    if (row.PriceType == PriceType::Ads) return AdButton::GetAdViewInfo(true).Icon;
    return InterfaceExtends::LoadIconSprite(CurrencyTable::Instance().GetDataByCurrencyType(CurrencyType::Gem),
                                            IconOutlineType::OutlineA);
}

std::string PriceTextOf(const ShopRow& row) {
    if (row.PriceType == PriceType::IAP) {
        const auto metadata = IAPManager::Instance()->GetMetadata(row.StoreProductId.AndroidId);
        // Without metadata the price stays blank until a later refresh finds some.
        return metadata ? metadata->localizedPriceString : "";
    }
    // A daily row gets the free text even when its free count is used up; ShopProductElementDaily
    // then replaces it with the ad's text.
    return row.ShopCategory == ShopCategory::Daily ? Translation::GetText("Free") : std::to_string(row.Price);
}

// Does not look at the gem balance, which BuyWithGems checks on the tap. IAP rows pass at once,
// since IsListed in ShopPopup has already dropped those that reached their limit.
bool CanPurchaseNow(const ShopRow& row) {
    if (row.PriceType == PriceType::IAP) return true;
    if (row.ShopCategory == ShopCategory::Daily)
        return UserData::GetFromMain<UserProfileData>().CanReceiveDailyRewards(row.Id);
    if (row.ShopCategory != ShopCategory::Gacha) return true;
    // A gacha can be bought only while it has candidates left to draw. A gacha row with an id
    // other than these two is never purchasable.
    if (row.Id == Consts::ShopId_GachaSkin) return !RewardSystem::GetGachaCandidates(AvatarType::Skin).empty();
    return row.Id == Consts::ShopId_GachaCostume && !RewardSystem::GetGachaCandidates(AvatarType::Costume).empty();
}

} // namespace

ProductElementData ProductElementData::Of(const ShopRow& row) {
    return {.ContentsPrefab = ResourceService::LoadAsset<Template>(row.PrefabPath),
            .Id = row.Id,
            .IconSprite = InterfaceExtends::LoadIconSprite(row),
            .AmountText = AmountTextOf(row),
            .CurrencySprite = CurrencySpriteOf(row),
            .PriceText = PriceTextOf(row),
            .CanPurchase = CanPurchaseNow(row)};
}

} // namespace velmora
