/*
 * Shows how much cash a stage has stored against its cap and pays it out for gems or a rewarded
 * ad. Init binds the stage and listens to two purses; their changes, a ten-second timer and a
 * claim all lead to UpdateIdleEarnings, which brings the stored amount up to date and redraws it.
 * Both buttons check that there is enough to collect, take their payment, and end in
 * ClaimIdleEarnings.
 */
#include "game/screens/idle/IdleEarningsCollectedElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/Consts.h"
#include "game/foundation/Translation.h"
#include "game/progression/RewardSystem.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/screens/offers/GemPriceText.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/services/AdManager.h"
#include "game/tables/AdsTable.h"
#include "game/tables/CurrencyTable.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/LerpSlider.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(IdleEarningsCollectedElement);

namespace {

using CommonExtends::GetLetterFormattedNumber;

const CurrencyRow& CashRow() {
    return CurrencyTable::Instance().GetDataByCurrencyType(CurrencyType::Cash);
}

// The divisor is set smaller than the amount: "300" and "1200" give "300<size=75%>/1200</size>".
std::string WithSmallDivisor(const std::string& amount, const std::string& divisor) {
    return amount + "<size=75%>/" + divisor + "</size>";
}

} // namespace

Asset<Sprite> IdleEarningsCollectedElement::MoneyOutlineIcon(std::string_view stageId) {
    return InterfaceExtends::LoadIconSprite(CashRow(), IconOutlineType::OutlineB, stageId);
}

std::string IdleEarningsCollectedElement::PerHourText(std::int64_t amount) {
    return WithSmallDivisor("+" + GetLetterFormattedNumber(amount), Translation::GetText("Time_Hours"));
}

void IdleEarningsCollectedElement::OnWake() {
    using Self = IdleEarningsCollectedElement;
    idleRewardPayGemButton->OnClickButton.Connect(*this, &Self::OnClickIdleRewardPayGemButton);
    idleRewardWatchAdButton->OnClickButton.Connect(*this, &Self::OnClickIdleRewardWatchAdButton);
}

// Must run before the buttons or UpdateIdleEarnings are used, since they dereference _stageData.
// The callback may be left empty.
void IdleEarningsCollectedElement::Init(std::string_view stageId, std::function<void()> onReceiveSuccess) {
    _stageData = UserData::Main().GetStageDataById(stageId);
    _onReceiveSuccess = std::move(onReceiveSuccess);
    // The stage and the main save each have a purse of their own, and a change in either one
    // refreshes the panel.
    for (auto* purse : {&_stageData->GetFromStage<UserCurrencyData>(), &UserData::GetFromMain<UserCurrencyData>()})
        purse->OnChangeCurrency.Connect(*this, &IdleEarningsCollectedElement::UpdateIdleEarnings);

    for (const auto& image : moneyDecoImages)
        image->SetSprite(InterfaceExtends::LoadIconSprite(CashRow(), {}, stageId));
    idleEarningsPerHourIcon->SetSprite(MoneyOutlineIcon(stageId));
    // The gem price comes from the ads table's row for the shared bonus ad, the same one that the
    // ad button shows.
    idleRewardGemPriceText->SetPrice(AdsTable::Instance().GetDataById(Consts::CommonBonusAdName).Price);
    UpdateIdleEarnings();
}

// Undoes the connections made in Init, so Init has to run again after a disable before purse
// changes refresh the panel.
void IdleEarningsCollectedElement::OnDisable() {
    // The element can be disabled before Init has given it a stage.
    if (_stageData) _stageData->GetFromStage<UserCurrencyData>().OnChangeCurrency.Disconnect(*this);
    UserData::GetFromMain<UserCurrencyData>().OnChangeCurrency.Disconnect(*this);
}

void IdleEarningsCollectedElement::OnUpdate() {
    _idleEarningsUpdateTimer.Update(Time::Delta());
    if (_stageData && _idleEarningsUpdateTimer.IsTimeOut()) UpdateIdleEarnings();
}

void IdleEarningsCollectedElement::UpdateIdleEarnings() {
    // Reset here rather than in OnUpdate, so a refresh from a purse or a claim also starts a new
    // ten-second wait.
    _idleEarningsUpdateTimer.ResetTime();
    // Has to come before the reads below, or they would show the amount of the last refresh.
    _stageData->UpdateIdleEarnings();
    // The fraction is dropped, as it is in ClaimIdleEarnings, so the text shows the sum that a
    // claim would pay: 120.9 counts as 120.
    const auto stored = static_cast<std::int64_t>(_stageData->SavedIdleEarnings());
    const float cap = _stageData->MaxIdleEarnings();

    savedIdleEarningsText->SetText(
        WithSmallDivisor(GetLetterFormattedNumber(stored), GetLetterFormattedNumber(static_cast<std::int64_t>(cap))));
    idleEarningsPerHour->SetText(PerHourText(_stageData->IdleEarningsPerHour()));
    // The slider takes a share of the cap: 300 stored of 1200 gives 0.25.
    idleRewardSlider->SetValue(static_cast<float>(stored) / cap, true);
}

bool IdleEarningsCollectedElement::HasAnythingToCollect() const {
    return _stageData->SavedIdleEarnings() >= Consts::IdleEarningReceivableAmountFrom;
}

void IdleEarningsCollectedElement::OnClickIdleRewardPayGemButton() {
    // First, or a double tap that spends the last gems would open the shop.
    if (!HasAnythingToCollect()) return;

    const CurrencyProvider gems = UserData::GetCurrencyProvider(CurrencyType::Gem);
    // Taken from the price label, so the player pays exactly the number on the button.
    const int price = idleRewardGemPriceText->Price();
    // A balance equal to the price is enough.
    if (gems.GetAmount() < price) {
        PopupManager::Open<ShopPopup>();
        return;
    }
    gems.Consume(price);
    ClaimIdleEarnings();
}

void IdleEarningsCollectedElement::OnClickIdleRewardWatchAdButton() {
    // Neither an ad nor a ticket is spent on nothing.
    if (!HasAnythingToCollect()) return;

    // Both buttons go off while the ad runs, so the same earnings cannot be claimed for gems in
    // the meantime.
    SetReceiveButtonsEnabled(false);
    AdManager::Instance()->ShowRewardedAd(Consts::CommonBonusAdName, "idle_earnings",
                                          [self = Ref(*this)](bool isEarned) {
                                              // The panel may be gone by the time the ad ends,
                                              // which the captured reference reveals.
                                              if (!self) return;
                                              // Done whether or not the ad was earned, so a
                                              // cancelled one leaves both ways open.
                                              self->SetReceiveButtonsEnabled(true);
                                              if (isEarned) self->ClaimIdleEarnings();
                                          });
}

void IdleEarningsCollectedElement::SetReceiveButtonsEnabled(bool areEnabled) const {
    idleRewardPayGemButton->SetEnabled(areEnabled);
    idleRewardWatchAdButton->SetEnabled(areEnabled);
}

void IdleEarningsCollectedElement::ClaimIdleEarnings() {
    // Read before the store is cleared below, because this is the amount to pay out.
    const auto stored = static_cast<std::int64_t>(_stageData->SavedIdleEarnings());
    const RewardResult cash = _stageData->GetFromStage<UserCurrencyData>().Earn(CurrencyType::Cash, stored).Freeze();
    _stageData->ClearSavedIdleEarnings();

    RewardSystem::ShowParticles(std::span(&cash, 1), RectTransform::Of(*idleRewardSlider).WorldPosition());
    AudioManager::PlaySfx("Success", nullptr, AudioType::SfxUI);
    // Redraws the text and slider from the cleared store.
    UpdateIdleEarnings();
    // Comes last because the callback may close the popup that holds this panel, as the one from
    // IdleRewardsPopup does.
    if (_onReceiveSuccess) _onReceiveSuccess();
}

} // namespace velmora
