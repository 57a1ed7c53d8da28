#pragma once

#include "platform/AdService.h"

namespace velmora {

/// Shows the game's own ad. It is always at hand, and watching it to its end earns the reward.
class HouseAds : public AdService {
public:
    void Initialize(Answer<std::string> answer) override;
    void Load(AdFormat format, const std::string& unitId,
              Answer<std::shared_ptr<LoadedAd>, ServiceError> answer) override;
};

} // namespace velmora
