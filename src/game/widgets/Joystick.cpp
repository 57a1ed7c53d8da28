#include "game/widgets/Joystick.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

constexpr float AppearScale = 0.7F;
/// How far the hint's knob strays on each axis, as a share of the ring's width.
constexpr float GuideReach = 0.4F;
constexpr float GuideSeconds = 1.8F;

} // namespace

VELMORA_COMPONENT(Joystick);

void Joystick::OnWake() {
    SingletonComponent::OnWake();
    _defaultPos = joystickOuter->GetRect().AnchoredPosition();
    joystickGroup->SetAlpha(0);
}

void Joystick::OnStart() {
    if (!playGuide || _touchStartWorldPos) return;
    Appear();
    const Vec2 reach(GuideReach * joystickOuter->GetRect().Width());
    Tweens::AnchoredMove(joystickInner->GetRect(), reach, GuideSeconds)
        .From(-reach)
        .SetEase(Ease::OutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
}

void Joystick::OnUpdate() {
    // Whoever steers with the keys needs no hint either.
    if (Input::Axes() != Vec2(0) && Tweens::IsTweening(joystickInner->GetRect())) CancelDrag();
    if (_dragDirection) OnMoveJoystick.Emit(*_dragDirection);
}

void Joystick::OnDisable() {
    // The end of the drag would not arrive, and the player would run on.
    if (_touchStartWorldPos && !World::Current().IsEnding()) CancelDrag();
}

void Joystick::SetActive(bool isActive) {
    _isActive = isActive;
    joystickOuter->SetEnabled(isActive);
    joystickInner->SetEnabled(isActive);
    if (!isActive && _touchStartWorldPos) CancelDrag();
}

void Joystick::Appear() {
    Tweens::Fade(*joystickGroup, 1, fadeDuration);
    Tweens::Scale(joystickGroup->GetTransform(), 1, fadeDuration).From(AppearScale).SetEase(fadeEase);
}

float Joystick::RingWorldWidth() const {
    return joystickOuter->GetRect().Width() * GetTransform().LossyScale().x;
}

void Joystick::OnBeginDrag(const PointerEvent& event) {
    if (!_isActive) return;
    CancelDrag();
    _touchStartWorldPos = event.position;
    joystickOuter->GetTransform().SetPosition(event.position);
    Appear();
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!_isActive) return;
    // A finger that stayed down while the camera looked elsewhere steers again without being lifted.
    if (!_touchStartWorldPos) OnBeginDrag(event);

    const Vec2 offset = event.position - *_touchStartWorldPos;
    _dragDirection = offset;
    const float reach = std::min(glm::length(offset), RingWorldWidth() / 2);
    joystickInner->GetRect().SetAnchoredPosition(Normalized(offset) * reach / GetTransform().LossyScale().x);
}

void Joystick::OnEndDrag(const PointerEvent&) {
    if (_isActive) CancelDrag();
}

void Joystick::CancelDrag() {
    _touchStartWorldPos.reset();
    _dragDirection.reset();
    Tweens::Kill(*joystickGroup);
    Tweens::Kill(joystickGroup->GetTransform());
    Tweens::Kill(joystickInner->GetRect());
    joystickGroup->SetAlpha(0);
    joystickOuter->GetRect().SetAnchoredPosition(_defaultPos);
    joystickInner->GetRect().SetAnchoredPosition(Vec2(0));
    OnMoveJoystick.Emit(Vec2(0));
}

} // namespace velmora
