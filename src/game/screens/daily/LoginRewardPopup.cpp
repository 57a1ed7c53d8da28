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
    ShowButtons(true);
    _getDouble = false;
}

void LoginRewardPopup::OnClickClaimButton() {
    if (IsBusy()) return;
    if (HidesButtonsOnClaim()) ShowButtons(false);
    CloseWhenOpened();
}

void LoginRewardPopup::OnClickAdButton() {
    Checkout::WatchAd(
        *this, "Ads_DailyReward", adFrom, [this] { _getDouble = true; }, {claimButton, adBonusButton},
        Checkout::AfterAnEarnedAd::KeepButtonsHidden);
}

void LoginRewardPopup::ShowButtons(bool areShown) const {
    claimButton->Object().SetActive(areShown);
    adBonusButton->Object().SetActive(areShown);
}

void LoginRewardPopup::Receive(std::span<const Reward> rewards, bool getDouble) {
    RewardSystem::ShowParticles(RewardResultExtension::Freeze(RewardSystem::Receive(rewards, {}, getDouble)), Vec3(0));
}

} // namespace velmora
