#pragma once

#include "engine/tween/Tween.h"
#include "game/progression/RewardSystem.h"
#include "game/widgets/ElementGroupBehavior.h"

namespace velmora {

class CanvasGroup;
class CommonButton;
class Image;
class Text;

/// One of the layouts of a reward card.
struct RewardFrame {
    RewardFrameType FrameType{};
    Ref<Image> Icon;
    Ref<velmora::Text> Text;
    Ref<SceneObject> Root;
};
BOOST_DESCRIBE_STRUCT(RewardFrame, (), (FrameType, Icon, Text, Root))

/// The card of one reward. A tap on it tells what the reward is.
class RewardUIElement final : public ElementBehavior<Reward> {
public:
    /// Shows the reward at once, with its frame, icon, amount and tooltip.
    void Init(const RewardSystem::RewardInfo& info);
    void Refresh(const Reward& reward) override { Init(RewardSystem::GetRewardInfo(reward)); }

    void ShowAppearAnimation();
    void SkipAppearAnimation() const { _animation.Complete(); }
    void ShowDisappearAnimation();
    bool IsAnimating() const { return _animation.IsActive(); }

private:
    void OnWake() override;

    const RewardFrame& CurrentFrame() const;
    void StopAnimation();
    void ClickTooltipButton();

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> background;
    std::vector<RewardFrame> rewardFrames;
    /// May be absent.
    Ref<CommonButton> tooltipButton;

    RewardSystem::RewardInfo _info;
    Sequence _animation;

    BOOST_DESCRIBE_CLASS(RewardUIElement, (ElementBehavior<Reward>), (), (),
                         (canvasGroup, background, rewardFrames, tooltipButton))
};

} // namespace velmora
