/*
 * Repaints the image on the same object in white, cut down to two slanted bands whose place
 * follows from the unscaled time since the start.
 */
#include "engine/canvas/ShineEffect.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {
namespace {

// Of length 1, so distances along it are in canvas units; it points right and down.
constexpr Vec2 SweepDirection{0.9F, -0.436F};
/// A wide band and a thin one behind it: how far their edges trail, in shares of the image's shorter side.
constexpr std::array<Vec2, 2> Bands{{{0, 0.3F}, {0.4F, 0.5F}}};

} // namespace

VELMORA_COMPONENT(ShineEffect);

void ShineEffect::Play() {
    SetEnabled(true);
    _startTime = Time::UnscaledNow();
}

void ShineEffect::OnEnable() {
    CanvasElement::OnEnable();
    _startTime = Time::UnscaledNow();
}

void ShineEffect::Paint(CanvasPainter& painter) const {
    // Counted in sweeps: from 1 on it is the pause, and nothing is painted.
    const auto progress = static_cast<float>(std::fmod(Time::UnscaledNow() - _startTime, duration + pause)) / duration;
    const Ref<Image> image = GetComponent<Image>();
    if (!image || progress >= 1) return;

    const Rect area = Area();
    const float side = std::min(area.Width(), area.Height());
    // Reaches far enough for the last band to leave too: 200 by 100 gives 180 + 43.6 + 50 = 273.6.
    const float way = glm::dot(area.Size(), glm::abs(SweepDirection)) + Bands.back().y * side;
    const Vec2 front = Vec2(area.min.x, area.max.y) + SweepDirection * way * progress;
    for (const Vec2 band : Bands)
        painter.WithCuts({{front - SweepDirection * band.x * side, -SweepDirection},
                          {front - SweepDirection * band.y * side, SweepDirection}},
                         [&] { image->PaintAs(painter, Color::White().WithAlpha(brightness), {.hitBlend = 1}); });
}

} // namespace velmora
