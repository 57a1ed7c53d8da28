/*
 * Keeps an ad button's icon and label in step with the player's ticket balance and the language.
 * It listens to both only while enabled, so enabling also refreshes once to catch up on changes
 * missed in between.
 */
#include "game/screens/offers/AdButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/ResourceService.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"

namespace velmora {

VELMORA_COMPONENT(AdButton);

AdButton::AdViewInfo AdButton::GetAdViewInfo(bool isShort) {
    const std::int64_t tickets = UserData::GetCurrencyProvider(CurrencyType::AdTicket).GetAmount();
    // A balance of zero or less gives the ad icon and the translated label; from 1 ticket up the
    // ticket view is used.
    if (tickets <= 0) return {ResourceService::LoadAsset<Sprite>("UIAtlas[icon_ads]"), Translation::GetText("Free")};

    return {ResourceService::LoadAsset<Sprite>("UIAtlas[AdTicket_Outline1]"),
            isShort ? "1" : "</size>1 <size=70%>(" + CommonExtends::GetLetterFormattedNumber(tickets) + ")</size>"};
}

void AdButton::OnEnable() {
    CommonButton::OnEnable();
    UserData::GetFromMain<UserCurrencyData>().OnChangeCurrency.Connect(*this, &AdButton::Refresh);
    // The label used without tickets is translated text, so it goes stale when the locale changes.
    Translation::OnChangedLocale().Connect(*this, &AdButton::Refresh);
    Refresh();
}

void AdButton::OnDisable() {
    CommonButton::OnDisable();
    UserData::GetFromMain<UserCurrencyData>().OnChangeCurrency.Disconnect(*this);
    Translation::OnChangedLocale().Disconnect(*this);
}

void AdButton::Refresh() {
    const AdViewInfo view = GetAdViewInfo(false);
    iconImage->SetSprite(view.Icon);
    if (autoTextRefresh) text->SetText(view.Text);
}

} // namespace velmora
