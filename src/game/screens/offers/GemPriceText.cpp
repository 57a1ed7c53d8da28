/*
 * Redraws a gem price whenever the price or the balance changes. It listens only while enabled and
 * refreshes on enabling, so a balance changed in between is picked up.
 */
#include "game/screens/offers/GemPriceText.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/CommonExtends.h"
#include "game/save/UserData.h"

namespace velmora {

VELMORA_COMPONENT(GemPriceText);

void GemPriceText::SetPrice(int price) {
    _price = price;
    Refresh();
}

void GemPriceText::OnEnable() {
    UserData::GetFromMain<UserCurrencyData>().OnChangeCurrency.Connect(*this, &GemPriceText::Refresh);
    Refresh();
}

void GemPriceText::OnDisable() {
    UserData::GetFromMain<UserCurrencyData>().OnChangeCurrency.Disconnect(*this);
}

void GemPriceText::Refresh() {
    const std::int64_t gems = UserData::GetCurrencyProvider(CurrencyType::Gem).GetAmount();
    // Needs a Text on the same object, as the lookup is not checked.
    GetComponent<Text>()->SetText(CommonExtends::GetColorPriceAmountText(gems, _price));
}

} // namespace velmora
