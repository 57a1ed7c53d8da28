/*
 * Builds tweens for canvas components by pairing a getter and a setter that both speak Vec4. A
 * single float travels in x, a pair in x and y with the rest zero. The component goes to the
 * shared tween functions as the target, and the lambdas hold it by reference too.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"

namespace velmora::Tweens {
namespace {

// Adapts a float property: the current value and `end` are both spread over the four components,
// but only x is read back. `get` may be a lambda or a member function, as std::invoke takes
// either.
template <class T>
Tween Number(T& target, auto get, void (T::*set)(float), float end, float duration) {
    // `get` is copied since it's a local of the caller; `target` is held by reference and must
    // outlive any call of these lambdas.
    return To(
        target, [&target, get] { return Vec4(std::invoke(get, target)); },
        [&target, set](Vec4 value) { (target.*set)(value.x); }, Vec4(end), duration);
}

auto PositionGetter(RectTransform& rect) {
    return [&rect] { return Vec4(rect.AnchoredPosition(), 0, 0); };
}

auto PositionSetter(RectTransform& rect) {
    // The Vec4 narrows to the position's two components, dropping z and w.
    return [&rect](Vec4 value) { rect.SetAnchoredPosition(value); };
}

} // namespace

Tween AnchoredMove(RectTransform& rect, Vec2 end, float duration) {
    return To(rect, PositionGetter(rect), PositionSetter(rect), {end, 0, 0}, duration);
}

Tween AnchoredMoveX(RectTransform& rect, float end, float duration) {
    // Only x passes through the tween, so this one never reads y.
    const auto get = [](const RectTransform& each) { return each.AnchoredPosition().x; };
    return Number(rect, get, &RectTransform::SetAnchoredX, end, duration);
}

Tween AnchoredMoveY(RectTransform& rect, float end, float duration) {
    const auto get = [](const RectTransform& each) { return each.AnchoredPosition().y; };
    return Number(rect, get, &RectTransform::SetAnchoredY, end, duration);
}

Tween PunchAnchoredPosition(RectTransform& rect, float duration, Punch punch) {
    return PunchValue(rect, PositionGetter(rect), PositionSetter(rect), duration, punch);
}

Tween ShakeAnchoredPosition(RectTransform& rect, float duration, Shake shake) {
    return ShakeValue(rect, PositionGetter(rect), PositionSetter(rect), duration, shake);
}

Tween AnchorMax(RectTransform& rect, Vec2 end, float duration) {
    return To(
        rect, [&rect] { return Vec4(rect.AnchorMax(), 0, 0); }, [&rect](Vec4 value) { rect.SetAnchorMax(value); },
        {end, 0, 0}, duration);
}

Tween Height(RectTransform& rect, float end, float duration) {
    return Number(rect, &RectTransform::Height, &RectTransform::SetHeight, end, duration);
}

Tween Fill(Image& image, float end, float duration) {
    return Number(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

Tween Slide(Slider& slider, float end, float duration) {
    return Number(slider, &Slider::Value, &Slider::SetValue, end, duration);
}

} // namespace velmora::Tweens
