/*
 * Shrinks the button on a press, bounces it back on release and passes each step on through a
 * signal. Both tweens act on the same transform, so each kills the one before it. _isAtRest is
 * false from the press until the bounce has ended, which tells OnDisable whether the scale has to
 * be put back.
 */
#include "game/widgets/CommonButton.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AudioManager.h"

namespace velmora {
namespace {

/// Canvas units of its width.
constexpr float PressShrink = 10;
constexpr float PressSeconds = 0.25F;
constexpr float BounceSeconds = 0.5F;
/// A scripted click has no press to shrink it, so it bounces from deeper down.
constexpr float ScriptedClickScale = 0.8F;

} // namespace

VELMORA_COMPONENT(CommonButton);

void CommonButton::PlayClickSound() {
    AudioManager::PlaySfx("ClickButton", nullptr, AudioType::SfxUI, 1, false);
}

void CommonButton::Replace(Signal<>& event, Action action) {
    event.Clear();
    if (action) event.Connect(*this, std::move(action));
}

float CommonButton::PressedScale() const {
    const Ref<Graphic> graphic = GetComponentInChildren<Graphic>(Inactive::Include);
    const float width = graphic ? graphic->GetRect().Width() : 0;
    // A graphic 200 wide shrinks to 0.95 and one 50 wide to 0.8. At a width of 10 or less the
    // quotient would be zero or negative, so the fixed scale is used.
    return width > PressShrink ? (width - PressShrink) / width : pressedScale;
}

void CommonButton::Click(bool isPlayAnimation) {
    if (isPlayAnimation) Release({}, ScriptedClickScale);
    // The click goes out at once and does not wait for the bounce to end.
    OnPointerClick();
}

void CommonButton::OnPointerDown(const PointerEvent&) {
    Tweens::Kill(GetTransform());
    _isAtRest = false;
    _animation = Tweens::Scale(GetTransform(), PressedScale(), PressSeconds).SetEase(Ease::OutBack).SetUnscaled();
    OnPointerDownEvent.Emit();
}

void CommonButton::OnPointerUp(const PointerEvent& event) {
    Release(event, PressedScale());
}

void CommonButton::Release(const PointerEvent& event, float fromScale) {
    Tweens::Kill(GetTransform());
    _isAtRest = false;
    _animation =
        Tweens::Scale(GetTransform(), 1, BounceSeconds).From(fromScale).SetEase(Ease::OutElastic).SetUnscaled();
    _animation.OnComplete([this] {
        _isAtRest = true;
        OnCompleteButtonAnimation.Emit();
    });
    // A release that was taken over makes no sound, but it still bounces and still emits the
    // signal.
    if (!event.isTakenOver) PlayClickSound();
    OnPointerUpEvent.Emit();
}

void CommonButton::OnPointerClick(const PointerEvent&) {
    OnClickButton.Emit();
}

void CommonButton::OnDisable() {
    // No release reaches it from here on, and the pool would cut its bounce short.
    if (std::exchange(_isAtRest, true)) return;
    _animation.Kill();
    GetTransform().SetLocalScale(1);
}

} // namespace velmora
