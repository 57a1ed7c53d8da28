#pragma once

#include "engine/tween/Tweens.h"

namespace velmora {

class Image;
class RectTransform;
class Slider;

/// Tweens of what is on a canvas. `Tweens::Fade` and `Tweens::Tint` also take groups, images and texts.
namespace Tweens {

Tween AnchoredMove(RectTransform& rect, Vec2 end, float duration);
Tween AnchoredMoveX(RectTransform& rect, float end, float duration);
Tween AnchoredMoveY(RectTransform& rect, float end, float duration);
Tween PunchAnchoredPosition(RectTransform& rect, float duration, Punch punch);
Tween ShakeAnchoredPosition(RectTransform& rect, float duration, Shake shake);
Tween AnchorMax(RectTransform& rect, Vec2 end, float duration);
Tween Height(RectTransform& rect, float end, float duration);

Tween Fill(Image& image, float end, float duration);
Tween Slide(Slider& slider, float end, float duration);

} // namespace Tweens
} // namespace velmora
