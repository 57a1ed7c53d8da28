/*
 * Scrolls a content rectangle by changing its anchored position along one axis. Drag, wheel, tween
 * and fling all end in Move, which emits the signal only on a real change. OnLateUpdate picks one
 * source a frame: a held grip comes before a wheel target, that before a running tween, and
 * gliding on the remaining velocity comes last. StopMovement clears tween, wheel target and
 * velocity together, so a new movement starts without leftovers of the old one.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace velmora {
namespace {

/// Canvas units.
constexpr float WheelStep = 130;
constexpr float MaxOverscroll = 160;
constexpr float RestDistance = 0.1F;
constexpr float RestSpeed = 8;

// How fast each approach closes its gap, in e-foldings a second.
constexpr float GlideDrag = 2.6F;
constexpr float OverscrollDrag = 28;
constexpr float SpringRate = 14;
constexpr float WheelRate = 16;
constexpr float VelocitySmoothing = 20;

// The exponential makes the result independent of the frame rate. At a rate of 16 and 1/60 second
// about 77% of the gap remains, so 130 becomes roughly 100. The last bit snaps to the target,
// which the curve alone would never reach.
float Approach(float from, float to, float rate, float seconds) {
    const float next = to + (from - to) * std::exp(-rate * seconds);
    return std::abs(next - to) < RestDistance ? to : next;
}

} // namespace

VELMORA_COMPONENT(ScrollView);

// Scrolling on moves the content left or up, hence the opposite signs.
float ScrollView::Offset() const {
    const Vec2 position = content->AnchoredPosition();
    return horizontal ? -position.x : position.y;
}

float ScrollView::MaxOffset() const {
    return std::max(0.0F, content->Size()[Axis()] - ViewExtent());
}

// Content shorter than the view has a single resting place, whatever is asked for. With 300 in a
// view of 500 and centring on, that is -100.
float ScrollView::Clamped(float offset) const {
    const float excess = content->Size()[Axis()] - ViewExtent();
    if (excess < 0) return centers ? excess / 2 : 0;
    return std::clamp(offset, 0.0F, excess);
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    Move(Clamped(offset));
}

Tween ScrollView::ScrollTo(float offset, float duration, Ease ease) {
    StopMovement();
    _scrollTween = Tweens::Value(*this, Offset(), Clamped(offset), duration, [this](float value) { Move(value); });
    return _scrollTween.SetEase(ease).SetUnscaled();
}

void ScrollView::StopMovement() {
    _scrollTween.Kill();
    _wheelTarget.reset();
    _velocity = 0;
}

float ScrollView::NormalizedPosition() const {
    const float share = InverseLerp(0, MaxOffset(), Offset());
    return horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset((horizontal ? position : 1 - position) * MaxOffset());
}

void ScrollView::Move(float offset) {
    if (offset == Offset()) return;
    if (horizontal)
        content->SetAnchoredX(-offset);
    else
        content->SetAnchoredY(offset);
    OnScrolled.Emit();
}

// Measured in the view's space, which stays still while the content moves under the pointer.
float ScrollView::OffsetAt(Vec2 point) const {
    const Vec2 local = GetTransform().InverseTransformPoint(point);
    return horizontal ? -local.x : local.y;
}

// A drag with equal parts counts as vertical.
bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return MaxOffset() > 0 && (std::abs(direction.x) > std::abs(direction.y)) == horizontal;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    // Without this, the first speed in OnLateUpdate would be measured from an offset of an earlier
    // drag.
    _lastOffset = Offset();
    _grip = Offset() - OffsetAt(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip) return;
    const float wanted = *_grip + OffsetAt(event.position);
    const float beyond = wanted - Clamped(wanted);
    // Past the end the content follows at half speed at first, then ever less, and stays below
    // 160: a pull of 320 beyond shows as 80.
    Move(Clamped(wanted) + beyond * MaxOverscroll / (std::abs(beyond) + 2 * MaxOverscroll));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _grip.reset();
}

bool ScrollView::OnWheel(float notches) {
    if (MaxOffset() <= 0 || _grip) return false;
    // Must come before StopMovement, which clears the old target. Building on that target lets
    // quick notches add up: two of -1 from the start lead to 260.
    const float target = Clamped(_wheelTarget.value_or(Offset()) - notches * WheelStep);
    StopMovement();
    _wheelTarget = target;
    return true;
}

void ScrollView::OnDisable() {
    ClipMask::OnDisable();
    StopMovement();
    _grip.reset();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Also keeps the speed below from a division by zero.
    if (seconds <= 0) return;

    if (!_grip && MaxOffset() <= 0) {
        SetOffset(0);
    } else if (_grip) {
        // Measured while held, so a pointer that rests before letting go brings the velocity back
        // towards zero.
        const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
        _velocity = Approach(_velocity, speed, VelocitySmoothing, seconds);
    } else if (_wheelTarget) {
        Move(Approach(Offset(), *_wheelTarget, WheelRate, seconds));
        if (Offset() == *_wheelTarget) _wheelTarget.reset();
    } else if (!_scrollTween.IsActive()) {
        Glide(seconds);
    }
    if (handle) PlaceHandle();
}

// Within the limits the resting offset equals the offset, so only the light drag acts. Beyond them
// the velocity dies quickly and the spring pulls the content back.
void ScrollView::Glide(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float rest = Clamped(offset);
    _velocity = Approach(_velocity, 0, offset == rest ? GlideDrag : OverscrollDrag, seconds);
    if (std::abs(_velocity) < RestSpeed) _velocity = 0;
    Move(Approach(std::clamp(offset, rest - MaxOverscroll, rest + MaxOverscroll), rest, SpringRate, seconds));
}

// With a length of 1000, a view of 250 and an offset of 500, the shares are 0.5 and 0.75. A
// vertical handle then spans 0.25 to 0.5, as anchors count from the bottom and offsets from the
// top.
void ScrollView::PlaceHandle() const {
    const float length = content->Size()[Axis()];
    handle->Object().SetActive(MaxOffset() > 0);
    if (MaxOffset() <= 0) return;

    const float start = Clamp01(Offset() / length);
    const float end = Clamp01((Offset() + ViewExtent()) / length);
    if (horizontal)
        handle->SetAnchors({start, 0}, {end, 1});
    else
        handle->SetAnchors({0, 1 - end}, {1, 1 - start});
}

} // namespace velmora
