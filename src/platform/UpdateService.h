#pragma once

#include "platform/Answer.h"

namespace velmora {

struct UpdateInformation {
    bool isAvailable = false;
    bool isImmediateUpdateAllowed = false;
};

/// Replaces the running game with the store's newest version.
class UpdateService {
public:
    virtual ~UpdateService() = default;

    virtual void RequestInformation(Answer<UpdateInformation, ServiceError> answer) = 0;

    /// Answers, with the reason, only when the update did not take over the game.
    virtual void StartImmediateUpdate(Answer<std::string> answer) = 0;
};

} // namespace velmora
