/*
 * Moves two fill layers to a value by their right anchors, one after the other.
 */
#include "game/widgets/LerpSlider.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(LerpSlider);

void LerpSlider::SetValue(float value, bool showAnimation) {
    // A share worked out as 0 / 0 arrives as NaN and counts as empty.
    value = std::isnan(value) ? 0 : Clamp01(value);
    // Repeating an animated target leaves its sequence running; an unanimated call always goes on
    // and snaps both layers.
    if (std::exchange(_value, value) == value && showAnimation) return;

    _animation.Kill();
    const Vec2 corner(value, 1);
    if (showAnimation) {
        _animation = Tweens::NewSequence(*this)
                         .Append(Tweens::AnchorMax(*lerpFillImage, corner, lerpDuration))
                         .Append(Tweens::AnchorMax(*fillImage, corner, fillDuration));
    } else {
        lerpFillImage->SetAnchorMax(corner);
        fillImage->SetAnchorMax(corner);
    }
}

} // namespace velmora
