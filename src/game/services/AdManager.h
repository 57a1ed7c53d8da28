#pragma once

#include "game/foundation/Singleton.h"
#include "platform/AdService.h"

#include <map>

namespace velmora {

/// Shows rewarded ads, or spends an ad ticket in their place, and an interstitial ad when the player has been idle.
class AdManager : public SingletonTemplate<AdManager> {
public:
    static constexpr double AutoInterstitialIdleCheckTimeSec = 45;
    static constexpr float LoadingAdWaitingLimitSecond = 5;

    void Init();

    bool EnableAutoInterstitial() const { return _enableAutoInterstitial; }
    void SetEnableAutoInterstitial(bool isEnabled) { _enableAutoInterstitial = isEnabled; }

    /// `adName` is a row of the ads table, and `adFrom` tells analytics who asked. The callback is called once: with
    /// true when the reward is earned, at once when a ticket pays for it, and with false in every other case.
    void ShowRewardedAd(std::string adName, const std::string& adFrom, std::function<void(bool)> earnedRewardCallback);
    bool IsReadyRewardedAd(std::string_view adName) const;

private:
    enum class AdStatus { NotLoaded, Loading, Loaded };

    struct Placement {
        AdStatus status = AdStatus::NotLoaded;
        std::shared_ptr<LoadedAd> ad;
    };

    void OnUpdate() override;

    void LoadInterstitialAd();
    void ShowInterstitialAd();
    AdEvents InterstitialEvents();

    void LoadRewardedAd(const std::string& adName);
    AdEvents RewardedEvents(const std::string& adName, std::function<void(bool)> earnedRewardCallback);
    Routine LoadAndShowAdImmediatelyRoutine(std::string adName, std::string adFrom,
                                            std::function<void(bool)> earnedRewardCallback);

    std::map<std::string, Placement, std::less<>> _placements;
    std::shared_ptr<LoadedAd> _interstitialAd;
    double _playerIdleTimeSec = 0;
    bool _isShowingInterstitial = false;
    bool _enableAutoInterstitial = false;
};

} // namespace velmora
