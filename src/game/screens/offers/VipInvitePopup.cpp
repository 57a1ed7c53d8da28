/*
 * Shows a live preview of the VIP and takes the invitation by gems or by ad. OnWake wires the
 * buttons and the price; Init must follow, since it dresses the previewed unit and supplies the
 * success callback that both payments hand to Checkout. Disabling the popup puts the studio to
 * sleep, and the next Init wakes it.
 */
#include "game/screens/offers/VipInvitePopup.h"

#include "engine/canvas/RawImage.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/CostumeChanger.h"
#include "game/effects/PreviewUnitModel.h"
#include "game/foundation/Consts.h"
#include "game/foundation/GlobalEvents.h"
#include "game/foundation/ResourceService.h"
#include "game/screens/offers/Checkout.h"
#include "game/screens/offers/GemPriceText.h"
#include "game/tables/AdsTable.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/UnitRenderStudio.h"

namespace velmora {

VELMORA_COMPONENT(VipInvitePopup);

namespace {

constexpr float PreviewScale = 1.8F;

} // namespace

void VipInvitePopup::OnWake() {
    PopupBase::OnWake();
    payGemButton->OnClickButton.Connect(*this, &VipInvitePopup::OnClickPayGemButton);
    adButton->OnClickButton.Connect(*this, &VipInvitePopup::OnClickWatchAdButton);
    // The gem price stands in the row of the same ad that WatchAd names, and a click on the gem
    // button pays the price held here.
    gemPriceText->SetPrice(AdsTable::Instance().GetDataById(Consts::CommonBonusAdName).Price);
}

void VipInvitePopup::Init(std::function<void()> onSucceedToInvite, const CostumeChanger& vipCostumeChanger) {
    _onSucceedToInvite = std::move(onSucceedToInvite);

    // The studio is made once and kept, as OnDisable only deactivates it; a later Init finds it
    // inactive and has to switch it on.
    if (!_unitRenderStudio)
        _unitRenderStudio = ResourceService::Instantiate<UnitRenderStudio>(unitRenderStudioPrefab, nullptr);
    _unitRenderStudio->Object().SetActive(true);
    _unitRenderStudio->SetScale(PreviewScale);
    _unitRenderStudio->SpawnUnit().GetCostumeChanger().CopyCostume(vipCostumeChanger);
    unitImage->SetTexture(_unitRenderStudio->TargetTexture());

    GlobalEventSystem::SendMessage(EventShowVipPopup{});
    OnClose.Connect(*this, [] { GlobalEventSystem::SendMessage(EventHideVipPopup{}); });
}

void VipInvitePopup::OnDisable() {
    PopupBase::OnDisable();
    unitImage->SetTexture({});
    if (_unitRenderStudio) _unitRenderStudio->Object().SetActive(false);
}

void VipInvitePopup::OnClickPayGemButton() {
    Checkout::PayGems(*this, gemPriceText->Price(), _onSucceedToInvite);
}

void VipInvitePopup::OnClickWatchAdButton() {
    Checkout::WatchAd(*this, Consts::CommonBonusAdName, "vip_invite", _onSucceedToInvite, {payGemButton, adButton});
}

} // namespace velmora
