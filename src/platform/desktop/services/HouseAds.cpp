/*
 * Gives out ads that need no loading and plays them as a dialog, with the dialog's end turned into
 * the ad events. The events go through the answer queue, which keeps their order.
 */
#include "platform/desktop/services/HouseAds.h"

#include "platform/desktop/overlays/Dialog.h"
#include "platform/desktop/services/Answers.h"

namespace velmora {
namespace {

class HouseAd : public LoadedAd {
public:
    explicit HouseAd(AdFormat format) : _isRewarded(format == AdFormat::Rewarded) {}

    bool CanShow() const override { return !_isUsed; }
    std::string ResponseInfo() const override { return "house ad"; }

    void Show(AdEvents events) override {
        // Used up as soon as it is first shown, not when it closes; a second Show gets onFailed
        // alone.
        if (std::exchange(_isUsed, true)) return Answers::Post(events.onFailed, "the ad has been shown already");

        Answers::Post(events.onOpened);
        Answers::Post(events.onImpression);
        // Captures copies instead of this, so the ad itself may be released while the dialog is
        // open.
        Dialog::Show(_isRewarded ? "RewardedAd" : "HouseAd", [events, isRewarded = _isRewarded](bool isWatched) {
            // Posted ahead of onClosed, so the game knows of the reward by the time it hears of
            // the closing.
            if (isRewarded && isWatched) Answers::Post(events.onEarnedReward);
            Answers::Post(events.onClosed);
        });
    }

private:
    bool _isRewarded;
    bool _isUsed = false;
};

} // namespace

void HouseAds::Initialize(Answer<std::string> answer) {
    Answers::Post(std::move(answer), "house ads are ready");
}

void HouseAds::Load(AdFormat format, const std::string&, Answer<std::shared_ptr<LoadedAd>, ServiceError> answer) {
    // The unit makes no difference, and each load gives a fresh ad that can be shown once.
    Answers::Post(std::move(answer), std::make_shared<HouseAd>(format), ServiceError());
}

} // namespace velmora
