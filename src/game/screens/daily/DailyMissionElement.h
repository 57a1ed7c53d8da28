/*
 * Declares the row of a daily mission and the group that holds such rows. The group is given
 * mission ids, and a row takes its id through Refresh, which has to run before a click can claim
 * anything.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class CommonButton;
class Image;
class RedDot;
class Slider;
class Text;

/// The row of one of today's missions. Its button hands over the reward.
class DailyMissionElement final : public ElementBehavior<std::string> {
public:
    void Refresh(const std::string& missionId) override;

private:
    void OnWake() override;

    // Switches the button, the highlight and the icon's pulse together, and can be called again at
    // any time because it ends the old pulse first.
    void SetClaimable(bool isClaimable);
    void SetReceived(bool isReceived);
    void Claim();

    Ref<CommonButton> button;
    Ref<Image> missionIcon;
    Ref<SceneObject> checkImage;
    Ref<Image> rewardIcon;
    Ref<Text> titleText;
    Ref<Text> rewardAmountText;
    Ref<Text> progressText;
    Ref<Slider> progressSlider;
    Ref<SceneObject> claimableGroup;
    Ref<SceneObject> receivedGroup;
    Color textColorNormal;
    Color textColorReceived;
    Ref<RedDot> redDot;

    // The mission shown now; a later Refresh replaces it when the row is reused.
    std::string _missionId;
    // Loops forever once started, so the handle is needed to stop it.
    Tween _rewardIconSequence;

    BOOST_DESCRIBE_CLASS(DailyMissionElement, (ElementBehavior<std::string>), (), (),
                         (button, missionIcon, checkImage, rewardIcon, titleText, rewardAmountText, progressText,
                          progressSlider, claimableGroup, receivedGroup, textColorNormal, textColorReceived, redDot))
};

/// The rows of today's missions.
class DailyMissionElementGroup final : public ElementGroupBehavior<DailyMissionElement> {
    BOOST_DESCRIBE_CLASS(DailyMissionElementGroup, (ElementGroupBehavior<DailyMissionElement>), (), (), ())
};

} // namespace velmora
