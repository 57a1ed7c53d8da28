#pragma once

#include "engine/tween/Tween.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class CanvasGroup;
class CommonButton;
class Image;
class Text;
class TranslationText;
struct IdleEarningsUpgradeRow;

/// The row of one upgrade of a hotel's idle earnings.
class IdleEarningsUpgradeElement final : public ElementBehavior<const IdleEarningsUpgradeRow*> {
public:
    /// Also brings back a row that has slid out.
    void Refresh(const IdleEarningsUpgradeRow* const& upgrade) override;
    void SetOnClickPayButton(std::function<void()> onClick);

    /// Fades away to the right, and takes no more taps.
    Tween SlideOut();

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<TranslationText> titleText;
    Ref<Text> valueText;
    Ref<Text> priceText;
    Ref<Image> currencyIcon;
    Ref<CommonButton> payButton;

    Tween _slide;

    BOOST_DESCRIBE_CLASS(IdleEarningsUpgradeElement, (ElementBehavior<const IdleEarningsUpgradeRow*>), (), (),
                         (canvasGroup, titleText, valueText, priceText, currencyIcon, payButton))
};

} // namespace velmora
