/*
 * Shoots the main screen with its offers showing, then the popups behind them. The offers are put
 * on the canvas first, because the later shots open their popups by clicking those same buttons.
 */
#include "game/hotel/facilities/VipFoothold.h"
#include "game/hotel/units/VipUnit.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/screens/main/MainCanvas.h"
#include "game/screens/offers/PremiumPackagePopup.h"
#include "game/screens/offers/VipInvitePopup.h"
#include "game/stage/Stage.h"
#include "playtest/gallery/Gallery.h"

namespace velmora {

VELMORA_GALLERY(Offers) {
    // Until guests have come in.
    Gallery::RunFor(20);
    MainCanvas& canvas = *MainCanvas::Instance();
    canvas.ShowCashOffer(1250);
    canvas.ShowMoveSpeedOffer();
    canvas.ShowVipOffer(true);
    canvas.ShowVipNavigationButton(true);
    UserData::Main().UnlockStage(Consts::SecondStageId);
    RewardSystem::Receive({ItemType::Buff, Consts::SpeedBoostBuffId, 1});
    gallery.Shoot("MainCanvas", 8);

    // The click opens the popup, so `ShootPopup` does not fit here. `Click` throws if the button
    // is not shown, which would end the section.
    const auto shootOffer = [&](std::string_view button, const std::string& name) {
        Gallery::Click(button);
        gallery.Shoot(name);
        Gallery::ClosePopups();
    };
    shootOffer("CashOffer", "AdOfferPopup");
    // Earned between the two shots, so the first offer is seen before the 12 tickets are added and
    // the second after.
    UserData::GetCurrencyProvider(CurrencyType::AdTicket).Earn(12);
    shootOffer("MoveSpeedOffer", "AdOfferPopup_SpeedBoost");
    shootOffer("RemoveAdsOffer", "DynamicOfferPopup");

    gallery.ShootPopup<VipInvitePopup>([](VipInvitePopup& popup) {
        popup.Init({}, Stage::Instance()->TryGetStageDriven<VipFoothold>()->VipUnitModel().GetCostumeChanger());
    });
    gallery.ShootPopup<PremiumPackagePopup>();
}

} // namespace velmora
