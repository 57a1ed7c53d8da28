/*
 * Declares a popup whose content all comes from one call, InitWithPackage, which also gives the
 * buy button its action.
 */
#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

class Image;
class RewardElementGroup;
class Text;
class TranslationText;

/// Offers one of the shop's real-money products.
class DynamicOfferPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<DynamicOfferPopup> Path{PopupFolder};

    // Takes the id of a shop table row, not the store's product id, which is looked up from that
    // row.
    void InitWithPackage(std::string_view shopDataId);

private:
    Ref<TranslationText> titleText;
    Ref<Image> icon;
    Ref<RewardElementGroup> rewardElementGroup;
    Ref<TranslationText> descText;
    Ref<CommonButton> buyButton;
    Ref<Text> priceText;

    BOOST_DESCRIBE_CLASS(DynamicOfferPopup, (PopupBase), (), (),
                         (titleText, icon, rewardElementGroup, descText, buyButton, priceText))
};

} // namespace velmora
