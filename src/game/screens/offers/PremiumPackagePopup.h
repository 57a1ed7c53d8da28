/*
 * Declares a popup whose texts and buy button are filled in OnWake from a fixed shop id, so it
 * needs no Init call from whoever opens it.
 */
#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

class Text;

/// The store page of the premium package.
class PremiumPackagePopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<PremiumPackagePopup> Path{PopupFolder};

private:
    void OnWake() override;

    Ref<CommonButton> buyButton;
    Ref<Text> priceText;
    Ref<Text> gemAmountText;
    Ref<Text> fishAmountText;

    BOOST_DESCRIBE_CLASS(PremiumPackagePopup, (PopupBase), (), (),
                         (buyButton, priceText, gemAmountText, fishAmountText))
};

} // namespace velmora
