/*
 * Gives the popup's buttons their actions when it wakes: two open links from the platform
 * settings, and the third opens the privacy options form.
 */
#include "game/screens/settings/TermsAndPrivacyPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/ConsentManager.h"
#include "game/widgets/CommonButton.h"
#include "platform/Platform.h"

namespace velmora {

VELMORA_COMPONENT(TermsAndPrivacyPopup);

void TermsAndPrivacyPopup::OnWake() {
    PopupBase::OnWake();
    termsButton->SetOnClickAction([] { CurrentDevice().OpenLink(Platform::Current().settings.termsOfUseUrl); });
    privacyButton->SetOnClickAction([] { CurrentDevice().OpenLink(Platform::Current().settings.privacyPolicyUrl); });
    consentFormButton->SetOnClickAction([] { ConsentManager::ShowPrivacyOptionsForm(); });
    // Availability is read at this point only, so a change after waking does not reach the button.
    consentFormButton->Object().SetActive(ConsentManager::IsConsentFormAvailable());
}

} // namespace velmora
