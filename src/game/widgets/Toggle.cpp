/*
 * Holds an on/off value and mirrors it as 1 or 0 on a slider. A press shrinks the handle; the
 * release springs it back and flips the value. The slide and the handle's scale are separate
 * tweens, and each is killed before its successor starts, so that two never pull at once.
 */
#include "game/widgets/Toggle.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/CommonButton.h"

namespace velmora {
namespace {

constexpr float PressedHandleScale = 0.9F;
constexpr float PressSeconds = 0.1F;
constexpr float BounceSeconds = 0.8F;

} // namespace

VELMORA_COMPONENT(Toggle);

Transform& Toggle::Handle() const {
    return slider->Handle()->GetTransform();
}

void Toggle::SetToggle(bool isOn, float slideSeconds, bool playSfx) {
    _value = isOn;
    const float target = isOn ? 1 : 0;
    Tweens::Kill(*slider);
    if (slideSeconds > 0)
        Tweens::Slide(*slider, target, slideSeconds).SetEase(ease).SetUnscaled();
    else
        slider->SetValue(target);
    if (playSfx) CommonButton::PlayClickSound();
    // Listeners hear of the new value at once, while the handle may still be sliding.
    OnChangeValue.Emit(_value);
}

void Toggle::OnPointerDown(const PointerEvent&) {
    Tweens::Kill(Handle());
    Tweens::Scale(Handle(), PressedHandleScale, PressSeconds).SetUnscaled();
}

void Toggle::OnPointerUp(const PointerEvent& event) {
    Tweens::Kill(Handle());
    Tweens::Scale(Handle(), 1, BounceSeconds).SetEase(Ease::OutElastic).SetUnscaled();
    // A release marked as taken over restores the handle but leaves the value.
    if (!event.isTakenOver) SetToggle(!_value, duration, true);
}

void Toggle::OnDisable() {
    Tweens::Kill(*slider, true);
    Tweens::Kill(Handle());
    Handle().SetLocalScale(1);
}

} // namespace velmora
