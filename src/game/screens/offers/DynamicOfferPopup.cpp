/*
 * Turns a shop row into an offer and wires its purchase. The row leads to a reward, which is
 * unwrapped into the contents shown, and to a store id, which serves both the price label and the
 * purchase, so the two refer to the same product.
 */
#include "game/screens/offers/DynamicOfferPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/TranslationText.h"
#include "game/save/InterfaceExtends.h"
#include "game/screens/offers/Checkout.h"
#include "game/screens/rewards/RewardElementGroup.h"
#include "game/services/CloudManager.h"
#include "game/tables/RewardTable.h"
#include "game/tables/ShopTable.h"

namespace velmora {

VELMORA_COMPONENT(DynamicOfferPopup);

void DynamicOfferPopup::InitWithPackage(std::string_view shopDataId) {
    const ShopRow& product = ShopTable::Instance().GetDataById(shopDataId);
    const Reward& reward = RewardTable::Instance().GetDataById(product.RewardId).Reward;
    const std::vector<Reward> contents = RewardSystem::GetUnwrappedBundle(std::span(&reward, 1));
    const std::string productId = product.StoreProductId.AndroidId;

    titleText->SetText(product.Name);
    icon->SetSprite(InterfaceExtends::LoadIconSprite(product));
    rewardElementGroup->SetRewards(contents);
    // Describes only the first of the contents. at(0) throws on an empty list, so the product must
    // unwrap to at least one reward.
    descText->SetText(RewardSystem::GetRewardInfo(contents.at(0)).DescText);
    priceText->SetText(Checkout::GetStorePrice(productId));
    // Captures the id as an owned string, since the view passed in need not outlive this call.
    buyButton->SetOnClickAction([this, productId] {
        Checkout::Purchase(*this, productId, [] { CloudManager::Instance()->CheckConflict(true); });
    });
}

} // namespace velmora
