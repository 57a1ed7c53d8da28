/*
 * Connects the claim and ad buttons to Checkout and offers subclasses the grant itself. An earned
 * ad only raises _getDouble; a subclass reads it through GetsDouble and passes it to Receive.
 */
#include "game/screens/daily/LoginRewardPopup.h"

#include "game/progression/RewardSystem.h"
#include "game/screens/offers/Checkout.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

void LoginRewardPopup::OnWake() {
    PopupBase::OnWake();
    claimButton->OnClickButton.Connect(*this, &LoginRewardPopup::OnClickClaimButton);
    adBonusButton->OnClickButton.Connect(*this, &LoginRewardPopup::OnClickAdButton);
}

void LoginRewardPopup::OnEnable() {
    PopupBase::OnEnable();
    Checkout::ShowButtons(Buttons(), true);
    // The popup can be enabled again, and a double from an earlier showing must not carry over.
    _getDouble = false;
}

void LoginRewardPopup::OnClickClaimButton() {
    // With Stay, Checkout gets an empty list and so no buttons to act on.
    Checkout::Claim(*this, _buttonsOnClaim == ButtonsOnClaim::Go ? Buttons() : std::vector<Ref<CommonButton>>());
}

void LoginRewardPopup::OnClickAdButton() {
    Checkout::WatchAd(
        *this, "Ads_DailyReward", adFrom, [this] { _getDouble = true; }, Buttons(),
        Checkout::AfterAnEarnedAd::KeepButtonsHidden);
}

void LoginRewardPopup::Receive(std::span<const Reward> rewards, bool getDouble) {
    RewardSystem::ShowParticles(RewardResultExtension::Freeze(RewardSystem::Receive(rewards, {}, getDouble)), Vec3(0));
}

} // namespace velmora
