#include "game/services/InAppReviewManager.h"

#include "engine/core/Log.h"
#include "game/services/AwaitedAnswer.h"
#include "platform/Platform.h"
#include "platform/ReviewService.h"

namespace velmora {

Routine InAppReviewManager::CoReviewRequestProcess() {
    const AwaitedAnswer<ServiceError> requested;
    Platform::Current().review->RequestFlow(requested);
    if (const ServiceError error = co_await requested) co_return Log::Error("{}", *error);
}

} // namespace velmora
