/*
 * Declares the invitation popup, which keeps its render studio and success callback between Init
 * and the player's choice.
 */
#pragma once

#include "engine/scene/Asset.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class CostumeChanger;
class GemPriceText;
class RawImage;
class Template;
class UnitRenderStudio;

/// Shows the waiting VIP, who can be invited for gems or for an ad.
class VipInvitePopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<VipInvitePopup> Path{PopupFolder};

    void Init(std::function<void()> onSucceedToInvite, const CostumeChanger& vipCostumeChanger);

private:
    void OnWake() override;
    void OnDisable() override;
    void OnClickPayGemButton();
    void OnClickWatchAdButton();

    Ref<RawImage> unitImage;
    Ref<CommonButton> payGemButton;
    Ref<GemPriceText> gemPriceText;
    Ref<CommonButton> adButton;
    Asset<Template> unitRenderStudioPrefab;

    // Created by the first Init and empty until then.
    Ref<UnitRenderStudio> _unitRenderStudio;
    // Given to Checkout by either button without being moved out, so it is still here for another
    // try.
    std::function<void()> _onSucceedToInvite;

    BOOST_DESCRIBE_CLASS(VipInvitePopup, (PopupBase), (), (),
                         (unitImage, payGemButton, gemPriceText, adButton, unitRenderStudioPrefab))
};

} // namespace velmora
