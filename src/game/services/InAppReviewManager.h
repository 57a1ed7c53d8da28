#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

/// Asks whether the player would rate the game, once no popup is open, and shows the store's card after a yes.
class InAppReviewManager : public SingletonTemplate<InAppReviewManager> {
public:
    void StartReviewRequest() { StartRoutine(CoReviewRequestProcess()); }

private:
    void OnWake() override;

    static Routine CoReviewRequestProcess();
};

} // namespace velmora
