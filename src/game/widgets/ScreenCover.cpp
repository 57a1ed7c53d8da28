/*
 * Lists the enabled covers and tells from them which parts of the screen are taken. Covers lie on
 * the screen's canvas, while the areas asked about lie in the world of another camera, so both are
 * turned into viewport coordinates before they are compared.
 */
#include "game/widgets/ScreenCover.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {
namespace {

/// A cover whose middle lies above this part of the screen runs along its top edge.
constexpr float TopShare = 0.5F;

struct ShownCovers {
    std::vector<Ref<ScreenCover>> covers;
};

std::vector<Ref<ScreenCover>>& Shown() {
    return PerRun<ShownCovers>().covers;
}

Rect ToViewport(const Rect& area, const Camera& camera) {
    return {camera.WorldToViewport(area.min), camera.WorldToViewport(area.max)};
}

} // namespace

VELMORA_COMPONENT(ScreenCover);

bool ScreenCover::Covers(const Rect& area, const Camera& camera) {
    const Rect seen = ToViewport(area, camera);
    return std::ranges::any_of(Shown(), [&](const auto& cover) { return cover->ViewportArea().Overlaps(seen); });
}

float ScreenCover::FreeTop() {
    float top = 1;
    for (const Ref<ScreenCover>& cover : Shown())
        if (const Rect area = cover->ViewportArea(); area.Center().y > TopShare) top = std::min(top, area.min.y);
    return top;
}

void ScreenCover::OnEnable() {
    Shown().emplace_back(*this);
}

void ScreenCover::OnDisable() {
    std::erase(Shown(), Ref(*this));
}

Rect ScreenCover::ViewportArea() const {
    return ToViewport(RectTransform::Of(*this).WorldRect(), Canvas::ScreenCamera());
}

} // namespace velmora
