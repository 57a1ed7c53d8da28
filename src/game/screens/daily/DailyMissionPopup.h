/*
 * Declares the daily mission popup, whose contents are redrawn as a whole from the saved quest
 * data, so it holds no mission state of its own.
 */
#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

class CommonButton;
class DailyMissionElementGroup;
class Slider;
class Text;

/// Today's missions, the reward for completing them all, and the time until the next ones.
class DailyMissionPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<DailyMissionPopup> Path{PopupFolder};

    // Can be called repeatedly, since it rebuilds everything it shows from the quest data.
    void UpdateContents();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnDayChanged();
    void ShowTotalReward(bool isEarned, bool isReceived);
    // Runs from the button, which ShowTotalReward enables only for a reward that is earned and not
    // yet received.
    void ClaimTotalReward();

    Ref<DailyMissionElementGroup> elements;
    Ref<Slider> progressSlider;
    Ref<Text> progressText;
    Ref<Text> timeText;
    Ref<CommonButton> totalRewardButton;
    Ref<Text> totalRewardAmountText;
    // ShowTotalReward keeps exactly one of these three groups active.
    Ref<SceneObject> totalRewardNotReceivableGroup;
    Ref<SceneObject> totalRewardReceivableGroup;
    Ref<SceneObject> totalRewardReceivedGroup;

    BOOST_DESCRIBE_CLASS(DailyMissionPopup, (PopupBase), (), (),
                         (elements, progressSlider, progressText, timeText, totalRewardButton, totalRewardAmountText,
                          totalRewardNotReceivableGroup, totalRewardReceivableGroup, totalRewardReceivedGroup))
};

} // namespace velmora
