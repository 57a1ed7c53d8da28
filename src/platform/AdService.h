#pragma once

#include "platform/Answer.h"

#include <cstdint>
#include <memory>

namespace velmora {

enum class AdFormat { Interstitial, Rewarded };

/// What can happen to an ad that is shown; each may be left out. A showing ends with `onClosed` or with `onFailed`.
struct AdEvents {
    Answer<> onOpened;
    Answer<> onImpression;
    Answer<> onClicked;
    Answer<std::int64_t /*value*/, std::string /*currency code*/> onPaid;
    /// Comes before `onClosed`, and is the only proof that the reward was earned.
    Answer<> onEarnedReward;
    Answer<> onClosed;
    Answer<std::string> onFailed;
};

/// A loaded ad, good for one showing. The showing goes on when the ad is let go.
class LoadedAd {
public:
    virtual ~LoadedAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(AdEvents events) = 0;

    /// Where the ad came from, for the log.
    virtual std::string ResponseInfo() const = 0;
};

/// The ad network.
class AdService {
public:
    virtual ~AdService() = default;

    /// Answers with a status for the log.
    virtual void Initialize(Answer<std::string> answer) = 0;
    virtual void Load(AdFormat format, const std::string& unitId,
                      Answer<std::shared_ptr<LoadedAd>, ServiceError> answer) = 0;
};

} // namespace velmora
