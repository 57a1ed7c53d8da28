/*
 * Fills one row with an upgrade's name, hourly gain and price, and animates the row away once it
 * is bought. SlideOut leaves the row faded, shifted and disabled, and Refresh undoes all three, so
 * a row can be used again for another upgrade.
 */
#include "game/screens/idle/IdleEarningsUpgradeElement.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/TranslationText.h"
#include "game/save/UserData.h"
#include "game/screens/idle/IdleEarningsCollectedElement.h"
#include "game/tables/IdleEarningsUpgradeTable.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(IdleEarningsUpgradeElement);

namespace {

constexpr float FadeSeconds = 0.7F;
constexpr float SlideDelay = 0.2F;
constexpr float SlideSeconds = 0.5F;

} // namespace

void IdleEarningsUpgradeElement::Refresh(const IdleEarningsUpgradeRow* const& upgrade) {
    // Stopped before the resets, or a running slide would go on overwriting the alpha and
    // position.
    _slide.Kill();
    canvasGroup->SetAlpha(1);
    RectTransform::Of(*this).SetAnchoredPosition({0, 0});
    payButton->SetEnabled(true);

    const std::int64_t tokens = UserData::GetCurrencyProvider(CurrencyType::FishToken).GetAmount();
    titleText->SetText(upgrade->UpgradeName);
    currencyIcon->SetSprite(IdleEarningsCollectedElement::MoneyOutlineIcon(upgrade->StageId));
    valueText->SetText(IdleEarningsCollectedElement::PerHourText(upgrade->Value));
    // The balance goes in with the price because the text's colour depends on both.
    priceText->SetText(CommonExtends::GetColorPriceAmountText(tokens, upgrade->Price));
}

void IdleEarningsUpgradeElement::SetOnClickPayButton(std::function<void()> onClick) {
    payButton->SetOnClickAction(std::move(onClick));
}

Tween IdleEarningsUpgradeElement::SlideOut() {
    // Off at once, so a second tap during the animation cannot buy the upgrade again.
    payButton->SetEnabled(false);
    RectTransform& rect = RectTransform::Of(*this);
    // The move starts at 0.2 and lasts 0.5 seconds, so it ends at 0.7 together with the fade.
    _slide = Tweens::NewSequence(*this)
                 .Append(Tweens::Fade(*canvasGroup, 0, FadeSeconds).SetEase(Ease::InOutQuart))
                 .Insert(SlideDelay, Tweens::AnchoredMoveX(rect, rect.Width(), SlideSeconds).SetEase(Ease::InSine));
    // The caller can await it, while the kept copy lets Refresh stop it.
    return _slide;
}

} // namespace velmora
