#include "game/screens/offers/Checkout.h"

#include "game/foundation/GlobalEvents.h"
#include "game/save/UserData.h"
#include "game/services/AdManager.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

void Checkout::TakeForFree(PopupBase& popup, const std::function<void()>& grant) {
    if (popup.IsBusy()) return;
    popup.CloseWhenOpened();
    grant();
}

void Checkout::PayGems(PopupBase& popup, int price, const std::function<void()>& grant) {
    if (popup.IsBusy()) return;

    const CurrencyProvider gems = UserData::GetCurrencyProvider(CurrencyType::Gem);
    if (gems.GetAmount() < price) return GlobalEventSystem::SendMessage(EventOnClickGemNotEnough{});
    gems.Consume(price);
    TakeForFree(popup, grant);
}

void Checkout::WatchAd(PopupBase& popup, std::string adName, const std::string& adFrom, std::function<void()> grant) {
    if (popup.IsBusy()) return;

    popup.SetHeld(true);
    AdManager::Instance()->ShowRewardedAd(std::move(adName), adFrom,
                                          [popup = Ref(popup), grant = std::move(grant)](bool isEarned) {
                                              if (!popup) return;
                                              popup->SetHeld(false);
                                              if (isEarned) TakeForFree(*popup, grant);
                                          });
}

} // namespace velmora
