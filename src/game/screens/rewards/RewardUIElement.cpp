/*
 * Draws one reward in the frame that suits its type and animates the card in and out. Init comes
 * first, because the animations and the tooltip look up the frame through the stored reward info.
 * Each animation begins by resetting the card, so one can cut into another at any moment.
 */
#include "game/screens/rewards/RewardUIElement.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/Tooltip.h"

namespace velmora {

VELMORA_COMPONENT(RewardUIElement);

void RewardUIElement::OnWake() {
    if (tooltipButton) tooltipButton->OnClickButton.Connect(*this, &RewardUIElement::ClickTooltipButton);
}

void RewardUIElement::Init(const RewardSystem::RewardInfo& info) {
    // Stored before anything else, since CurrentFrame searches by its frame type.
    _info = info;
    for (const RewardFrame& frame : rewardFrames) frame.Root->SetActive(frame.FrameType == info.FrameType);
    CurrentFrame().Icon->SetSprite(info.Icon);
    CurrentFrame().Text->SetText(info.AmountText);
    // A reused card may have been left shrunk and faded by ShowDisappearAnimation; this brings it
    // back to full size.
    StopAnimation();
}

const RewardFrame& RewardUIElement::CurrentFrame() const {
    const auto found = std::ranges::find(rewardFrames, _info.FrameType, &RewardFrame::FrameType);
    if (found == rewardFrames.end()) throw std::runtime_error(Object().Path() + " lacks a frame for its reward");
    return *found;
}

// A killed tween can leave its values halfway, so those that the two animations change are put
// back to 1 by hand. Resetting the current frame is enough, as Init hides the others.
void RewardUIElement::StopAnimation() {
    _animation.Kill();
    canvasGroup->SetAlpha(1);
    background->GetTransform().SetLocalScale(1);
    CurrentFrame().Icon->GetTransform().SetLocalScale(1);
    CurrentFrame().Text->SetAlpha(1);
}

void RewardUIElement::ShowAppearAnimation() {
    StopAnimation();
    const RewardFrame& frame = CurrentFrame();
    _animation = Tweens::NewSequence(*this)
                     .Append(Tweens::Fade(*canvasGroup, 1, 0.1F).From(0.0F).SetEase(Ease::OutSine))
                     .Join(Tweens::Scale(background->GetTransform(), 1, 0.15F).From(0.0F))
                     .Join(Tweens::Scale(frame.Icon->GetTransform(), 1, 0.2F).From(0.0F).SetEase(Ease::OutBack))
                     .Join(Tweens::Fade(*frame.Text, 1, 0.1F).From(0.0F).SetEase(Ease::OutBack));
}

void RewardUIElement::ShowDisappearAnimation() {
    StopAnimation();
    const RewardFrame& frame = CurrentFrame();
    // The text and background vanish in 0.15 s while the icon swells to 1.3; only then does the
    // icon shrink, so the whole exit takes 0.3 s.
    _animation = Tweens::NewSequence(*this)
                     .Append(Tweens::Fade(*frame.Text, 0, 0.15F).SetEase(Ease::OutBack))
                     .Join(Tweens::Scale(background->GetTransform(), 0, 0.15F).SetEase(Ease::InBack))
                     .Join(Tweens::Scale(frame.Icon->GetTransform(), 1.3F, 0.1F).SetEase(Ease::OutSine))
                     .Append(Tweens::Scale(frame.Icon->GetTransform(), 0, 0.15F).SetEase(Ease::InCubic));
}

void RewardUIElement::ClickTooltipButton() {
    if (_info.NameText.empty()) return;

    Tooltip& tooltip = Tooltip::Show(RectTransform::Of(*CurrentFrame().Icon).WorldPosition()).SetTitle(_info.NameText);
    if (!_info.DescText.empty()) tooltip.AddText(_info.DescText);
    tooltip.Build(TooltipBuildType::Default);
}

} // namespace velmora
