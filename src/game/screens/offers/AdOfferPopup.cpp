/*
 * Presents a bonus that can be had for gems or for an ad. Init stores the whole offer and both
 * buttons read it at the tap, so they act on the latest one given.
 */
#include "game/screens/offers/AdOfferPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Consts.h"
#include "game/foundation/TranslationText.h"
#include "game/screens/offers/Checkout.h"
#include "game/screens/offers/GemPriceText.h"
#include "game/tables/AdsTable.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(AdOfferPopup);

void AdOfferPopup::OnWake() {
    PopupBase::OnWake();
    adButton->OnClickButton.Connect(*this, &AdOfferPopup::OnClickAdButton);
    payButton->OnClickButton.Connect(*this, &AdOfferPopup::OnClickPayButton);
    // Set once on wake from a single table row, so the gem price is the same for every offer shown
    // here.
    payText->SetPrice(AdsTable::Instance().GetDataById(Consts::CommonBonusAdName).Price);
}

void AdOfferPopup::Init(Offer offer) {
    _offer = std::move(offer);
    titleText->SetText(_offer.title);
    amountText->SetText(_offer.context);
    offerImage->SetSprite(_offer.image);
    amountIcon->SetSprite(_offer.amountIcon);
    // Switched both ways on each Init, so that an icon hidden by one offer returns with the next.
    amountIcon->Object().SetActive(static_cast<bool>(_offer.amountIcon));
    timerText->SetText(_offer.timerText);
    timerGroup->SetActive(!_offer.timerText.empty());
}

void AdOfferPopup::OnClickPayButton() {
    // Charges the price held by the label, which keeps the amount shown and the amount spent the
    // same.
    Checkout::PayGems(*this, payText->Price(), _offer.onSuccess);
}

void AdOfferPopup::OnClickAdButton() {
    Checkout::WatchAd(*this, _offer.adId, _offer.adFrom, _offer.onSuccess);
}

} // namespace velmora
