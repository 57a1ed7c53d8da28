/*
 * Leads the player from the game's own question to the store's review card. The routine requests
 * the flow first, waits until no popup is open, asks, and launches the card only after a yes. An
 * error in either store call is logged and ends the routine.
 */
#include "game/services/InAppReviewManager.h"

#include "engine/core/Log.h"
#include "game/services/AwaitedAnswer.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"
#include "platform/Platform.h"
#include "platform/ReviewService.h"

namespace velmora {

void InAppReviewManager::OnWake() {
    Log::Info("InAppReviewManager Awake");
    SingletonTemplate::OnWake();
}

Routine InAppReviewManager::CoReviewRequestProcess() {
    Log::Info("CoAndroidReviewFlow()");
    const AwaitedAnswer<ServiceError> requested;
    Platform::Current().review->RequestFlow(requested);
    if (const ServiceError error = co_await requested) co_return Log::Error("{}", *error);

    co_await WaitWhile([] { return PopupManager::IsAnyOpenPopup(); });
    const Ref popup(PopupManager::Open<InAppReviewRequestPopup>());
    // Starts as no, so a popup that goes away without a button press counts as a refusal.
    const auto isYes = std::make_shared<bool>(false);
    const auto answerWith = [&](bool answer) {
        // Copies the shared answer and the popup reference, so the handler does not depend on this
        // routine's local variables.
        return [=] {
            *isYes = answer;
            popup->Close();
        };
    };
    popup->SetButtons(true, answerWith(false), answerWith(true));
    co_await WaitWhile([] { return PopupManager::IsOpen<InAppReviewRequestPopup>(); });
    if (!*isYes) co_return;

    const AwaitedAnswer<ServiceError> launched;
    Platform::Current().review->LaunchFlow(launched);
    if (const ServiceError error = co_await launched) Log::Error("{}", *error);
}

} // namespace velmora
