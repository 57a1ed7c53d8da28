#pragma once

#include "game/foundation/Singleton.h"
#include "platform/Answer.h"

namespace velmora {

/// Asks for the player's consent to advertising. Any error ends in a notice that quits the game.
class ConsentManager : public SingletonTemplate<ConsentManager> {
public:
    /// Never ends when the form fails.
    Routine Init();

    static bool IsConsentFormAvailable();
    static void ShowPrivacyOptionsForm(Answer<ServiceError> onDismissed = {});

private:
    static Routine OnConsentInfoUpdated(ServiceError consentError);
};

} // namespace velmora
