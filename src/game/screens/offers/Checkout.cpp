/*
 * Guards and orders the steps of taking an offer. The functions that take one return at once if
 * the popup is busy, and the gem and ad routes both end in TakeForFree, which starts the closing
 * and then runs the grant.
 */
#include "game/screens/offers/Checkout.h"

#include "game/foundation/GlobalEvents.h"
#include "game/save/UserData.h"
#include "game/services/AdManager.h"
#include "game/services/IAPManager.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

void Checkout::TakeForFree(PopupBase& popup, const std::function<void()>& grant) {
    if (popup.IsBusy()) return;
    popup.CloseWhenOpened();
    grant();
}

void Checkout::PayGems(PopupBase& popup, int price, const std::function<void()>& grant) {
    // Has to precede Consume: TakeForFree also returns on a busy popup, so without this check gems
    // could be spent and nothing granted.
    if (popup.IsBusy()) return;

    const CurrencyProvider gems = UserData::GetCurrencyProvider(CurrencyType::Gem);
    // A balance equal to the price is enough: 50 gems pay a price of 50 and leave 0.
    if (gems.GetAmount() < price) return GlobalEventSystem::SendMessage(EventOnClickGemNotEnough{});
    gems.Consume(price);
    TakeForFree(popup, grant);
}

void Checkout::WatchAd(PopupBase& popup, std::string adName, const std::string& adFrom, std::function<void()> grant,
                       std::vector<Ref<CommonButton>> hiddenButtons, AfterAnEarnedAd after) {
    if (popup.IsBusy()) return;

    popup.SetHeld(true);
    ShowButtons(hiddenButtons, false);
    AdManager::Instance()->ShowRewardedAd(
        std::move(adName), adFrom,
        [popup = Ref(popup), grant = std::move(grant), buttons = std::move(hiddenButtons), after](bool isEarned) {
            // The buttons stay hidden only for an earned ad with KeepButtonsHidden; the other
            // three combinations show them.
            ShowButtons(buttons, !isEarned || after == AfterAnEarnedAd::ShowButtons);
            if (!popup) return;
            // Released before TakeForFree, which would find a held popup busy and skip the grant.
            popup->SetHeld(false);
            if (isEarned) TakeForFree(*popup, grant);
        });
}

void Checkout::Claim(PopupBase& popup, std::span<const Ref<CommonButton>> hiddenButtons) {
    if (popup.IsBusy()) return;
    ShowButtons(hiddenButtons, false);
    popup.CloseWhenOpened();
}

void Checkout::ShowButtons(std::span<const Ref<CommonButton>> buttons, bool show) {
    for (const auto& button : buttons)
        if (button) button->Object().SetActive(show);
}

void Checkout::Purchase(PopupBase& popup, const std::string& productId, std::function<void()> onCompleted) {
    if (popup.IsBusy()) return;

    IAPManager::Instance()->RequestPurchase(productId, [popup = Ref(popup), onCompleted = std::move(onCompleted)] {
        if (popup) popup->CloseWhenOpened();
        // Runs even if the popup has gone in the meantime, and is skipped when no callback was
        // given.
        if (onCompleted) onCompleted();
    });
}

std::string Checkout::GetStorePrice(const std::string& productId) {
    const auto metadata = IAPManager::Instance()->GetMetadata(productId);
    return metadata ? metadata->localizedPriceString : "";
}

} // namespace velmora
