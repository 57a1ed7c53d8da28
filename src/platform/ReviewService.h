#pragma once

#include "platform/Answer.h"

namespace velmora {

/// The store's rating card. It never tells what the player did with it.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestFlow(Answer<ServiceError> answer) = 0;

    /// Only after a request has succeeded.
    virtual void LaunchFlow(Answer<ServiceError> answer) = 0;
};

} // namespace velmora
