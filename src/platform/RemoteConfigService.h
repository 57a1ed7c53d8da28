#pragma once

#include "platform/Answer.h"

namespace velmora {

/// Values that can change without a new version of the game.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    /// Always asks the source. After a failure the values that were activated last on this device still hold.
    virtual void FetchAndActivate(Answer<ServiceError> answer) = 0;

    /// Empty when there is no such value.
    virtual std::string GetText(const std::string& key) const = 0;
};

} // namespace velmora
