// The offers at the side of the main screen, and what they grant.

#include "engine/render/Sprite.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/Translation.h"
#include "game/progression/Features.h"
#include "game/progression/RewardSystem.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/screens/main/MainCanvas.h"
#include "game/screens/offers/AdOfferButton.h"
#include "game/screens/offers/AdOfferPopup.h"
#include "game/screens/offers/IapOfferButton.h"
#include "game/stage/Stage.h"
#include "game/tables/BuffTable.h"
#include "game/tables/CurrencyTable.h"
#include "game/widgets/PopupManager.h"

namespace velmora {
namespace {

Asset<Sprite> CashIcon() {
    return InterfaceExtends::LoadIconSprite(CurrencyTable::Instance().GetDataByCurrencyType(CurrencyType::Cash),
                                            IconOutlineType::OutlineA);
}

// Looked up in the table on each call, so the button, the popup and the grant all describe the
// same buff row.
const BuffRow& SpeedBoost() {
    return BuffTable::Instance().GetDataById(Consts::SpeedBoostBuffId);
}

void PlayChime(std::string_view sound) {
    AudioManager::PlaySfx(sound, nullptr, AudioType::SfxUI);
}

/// The button's gauge stands still for as long as the popup is open.
void OpenOffer(AdOfferButton& button, AdOfferPopup::Offer offer) {
    auto& popup = PopupManager::Open<AdOfferPopup>();
    // Paused before the popup is filled, and resumed from OnClose, so the timer runs on whichever
    // way the popup is closed.
    button.TimerPause();
    popup.OnClose.Connect(button, &AdOfferButton::TimerResume);
    popup.Init(std::move(offer));
}

} // namespace

// The amount is fixed when the offer appears. It is passed by value through the click handler and
// the grant, so the player receives exactly the number shown on the button and in the popup.
void MainCanvas::ShowCashOffer(std::int64_t amount) {
    PlayChime("CashOffer");
    cashOffer->Init(CommonExtends::GetLetterFormattedNumber(amount), Consts::CashAdOfferDurationSec, CashIcon(),
                    [this, amount] { OpenCashOffer(amount); });
}

void MainCanvas::OpenCashOffer(std::int64_t amount) {
    const auto grant = [this, amount] {
        RewardSystem::ReceiveWithParticles({ItemType::Currency, FormatValue(CurrencyType::Cash), amount},
                                           RewardSystem::ScreenMiddle);
        // Hidden only by the grant: closing the popup without it leaves the offer on screen with
        // its timer resumed.
        cashOffer->Hide();
    };
    OpenOffer(*cashOffer, {.title = "CashOfferPopupTitle",
                           .context = "+" + CommonExtends::GetLetterFormattedNumber(amount),
                           .image = InterfaceExtends::LoadIconSprite("UIAtlas[icon_shop_product_cash6_{0}]"),
                           .amountIcon = CashIcon(),
                           .adId = Consts::CommonBonusAdName,
                           .adFrom = "cash_offer",
                           .onSuccess = grant});
}

void MainCanvas::ShowMoveSpeedOffer() {
    PlayChime("MoveSpeedOffer");
    // A BuffAmount of 2 is shown as x2.
    moveSpeedOffer->Init(Format("x{0}", SpeedBoost().BuffAmount), Consts::MoveAdOfferDurationSec,
                         InterfaceExtends::LoadIconSprite(SpeedBoost()), [this] { OpenMoveSpeedOffer(); });
}

void MainCanvas::OpenMoveSpeedOffer() {
    // Besides giving one speed boost, the grant counts toward the daily mission for using one,
    // then takes the offer off the screen.
    const auto grant = [this] {
        RewardSystem::Receive({ItemType::Buff, SpeedBoost().Id, 1});
        UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::UseSpeedBoost);
        moveSpeedOffer->Hide();
    };
    const BuffRow& buff = SpeedBoost();
    // The text shows whole minutes, so the duration is rounded to the nearest one: 180 seconds
    // become 3.
    const auto minutes = static_cast<int>(std::lrint(buff.DurationSec / 60));
    OpenOffer(*moveSpeedOffer,
              {.title = "MoveBoostOfferPopupTitle",
               .context = Format("{0} x{1}", Translation::GetText("Ability_MoveSpeed"), buff.BuffAmount),
               .image = InterfaceExtends::LoadIconSprite(buff),
               .timerText = Translation::GetFormat("TimeFormat_Min", minutes),
               .adId = "Ads_SpeedBoost",
               .adFrom = "move_speed_offer",
               .onSuccess = grant});
}

void MainCanvas::ShowVipOffer(bool show) {
    // Hiding leaves early, so the chime sounds only when the offer appears.
    if (!show) return vipOffer->Hide();

    PlayChime("VipOffer");
    // The click goes to the stage's own VIP popup instead of OpenOffer. The timer is therefore
    // paused by the VIP popup events that OnEnable subscribes to.
    vipOffer->Init("VIP!", Consts::VipOfferDurationSec, InterfaceExtends::LoadIconSprite("UIAtlas[icon_vip]"),
                   [] { Stage::Instance()->OpenVipPopup(); });
}

// Follows the remove-ads offer from locked to bought. A player who already owns it ends the
// routine at once, and the button is not shown. Otherwise it waits for the first features, then
// for a moment with no popup open, and only then shows the button.
Routine MainCanvas::UnlockRemoveAdsOfferRoutine() {
    const auto isBought = [this] {
        return UserData::GetFromMain<UserProfileData>().GetPurchased(removeAdIapOffer->OfferShopId()) > 0;
    };
    if (isBought()) co_return;

    co_await WaitUntil(Features::AreFirstFeaturesOpen);
    co_await WaitWhile(PopupManager::IsAnyOpenPopup);
    removeAdIapOffer->Object().SetActive(true);
    // Waits on the saved purchase count instead of the button's own click, so the offer disappears
    // wherever the purchase was made.
    co_await WaitUntil(isBought);
    removeAdIapOffer->Object().SetActive(false);
}

} // namespace velmora
