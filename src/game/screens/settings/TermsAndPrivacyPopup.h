#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

class CommonButton;

/// Leads to the terms of service, the privacy policy and the choices about advertising.
class TermsAndPrivacyPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<TermsAndPrivacyPopup> Path{PopupFolder};

private:
    void OnWake() override;

    Ref<CommonButton> termsButton;
    Ref<CommonButton> privacyButton;
    Ref<CommonButton> consentFormButton;

    BOOST_DESCRIBE_CLASS(TermsAndPrivacyPopup, (PopupBase), (), (), (termsButton, privacyButton, consentFormButton))
};

} // namespace velmora
