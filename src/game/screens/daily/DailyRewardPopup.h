#pragma once

#include "engine/scene/Asset.h"
#include "game/screens/daily/LoginRewardPopup.h"

namespace velmora {

class DailyRewardElement;
class LerpSlider;
class Template;
class Text;

/// The login calendar: a week of rewards with today's among them, and a bar of all the days so far.
class DailyRewardPopup final : public LoginRewardPopup {
public:
    static constexpr PathAttribute::Of<DailyRewardPopup> Path{PopupFolder};

    DailyRewardPopup() : LoginRewardPopup(ButtonsOnClaim::Go) {}

    /// The days count today. `totalRewards` is empty unless today is a milestone.
    void Init(int continuousDays, int totalDays, std::vector<Reward> totalRewards);

private:
    void ShowWeek(int continuousDays);
    void ShowTotalDays();
    void AddMilestone(int day);
    void OnClosed();
    static void ReceiveDailyRewards(std::span<const Reward> rewards, bool getDouble);

    /// Day 1 first.
    std::vector<Ref<DailyRewardElement>> rewardElements;
    Asset<Template> dayMarkerPrefab;
    Asset<Template> bonusRewardPointPrefab;
    Ref<LerpSlider> totalDaysSlider;
    Ref<Text> totalDaysText;

    std::vector<Ref<SceneObject>> _milestoneMarks;
    std::vector<Reward> _rewards;
    std::vector<Reward> _totalRewards;
    int _totalDays = 0;

    BOOST_DESCRIBE_CLASS(DailyRewardPopup, (LoginRewardPopup), (), (),
                         (rewardElements, dayMarkerPrefab, bonusRewardPointPrefab, totalDaysSlider, totalDaysText))
};

} // namespace velmora
