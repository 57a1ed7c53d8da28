/*
 * Fills the store page on waking with the package's gem and fish amounts and its store price, and
 * sends the buy button to Checkout with the same shop id.
 */
#include "game/screens/offers/PremiumPackagePopup.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Consts.h"
#include "game/progression/RewardSystem.h"
#include "game/screens/offers/Checkout.h"

namespace velmora {

VELMORA_COMPONENT(PremiumPackagePopup);

namespace {

// Returns the first currency reward whose id is the currency's formatted name; a later one of the
// same currency is not added. A bundle without one throws out of OnWake before the price and the
// button are set up.
std::string AmountInPackage(CurrencyType currency) {
    for (const Reward& reward : RewardSystem::GetUnwrappedBundle(Consts::ShopId_PremiumPackage))
        if (reward.ItemType == ItemType::Currency && reward.ItemId == FormatValue(currency))
            return std::to_string(reward.ItemAmount);
    throw std::runtime_error(Format("The premium package holds no {0}", currency));
}

} // namespace

void PremiumPackagePopup::OnWake() {
    PopupBase::OnWake();
    gemAmountText->SetText(AmountInPackage(CurrencyType::Gem));
    fishAmountText->SetText(AmountInPackage(CurrencyType::FishToken));
    priceText->SetText(Checkout::GetStorePrice(Consts::ShopId_PremiumPackage));
    buyButton->SetOnClickAction([this] { Checkout::Purchase(*this, Consts::ShopId_PremiumPackage); });
}

} // namespace velmora
