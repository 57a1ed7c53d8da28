#pragma once

#include "engine/scene/Asset.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class GemPriceText;
class Image;
class Text;
class TranslationText;
struct Sprite;

/// Offers a bonus for an ad or for gems.
class AdOfferPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<AdOfferPopup> Path{PopupFolder};

    struct Offer {
        /// A text key, so that the title follows the language. Each offer names its own, since the popup is reused.
        std::string title;
        /// Translated already.
        std::string context;
        Asset<Sprite> image;
        /// Each of these two is shown only when it is given.
        Asset<Sprite> amountIcon;
        std::string timerText;
        std::string adId;
        std::string adFrom;
        std::function<void()> onSuccess;
    };

    void Init(Offer offer);

private:
    void OnWake() override;
    void OnClickPayButton();
    void OnClickAdButton();

    Ref<Image> offerImage;
    Ref<Image> amountIcon;
    Ref<Text> amountText;
    Ref<CommonButton> adButton;
    Ref<CommonButton> payButton;
    Ref<GemPriceText> payText;
    Ref<TranslationText> titleText;
    Ref<SceneObject> timerGroup;
    Ref<Text> timerText;

    Offer _offer;

    BOOST_DESCRIBE_CLASS(AdOfferPopup, (PopupBase), (), (),
                         (offerImage, amountIcon, amountText, adButton, payButton, payText, titleText, timerGroup,
                          timerText))
};

} // namespace velmora
