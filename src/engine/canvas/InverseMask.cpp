/*
 * Paints a colour over its area in up to five quads: the sprite's shape with its alpha inverted
 * where the hole is, and four plain bands around it.
 */
#include "engine/canvas/InverseMask.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(InverseMask);

void InverseMask::Paint(CanvasPainter& painter) const {
    const Rect area = Area();
    const auto cover = [&](Vec2 min, Vec2 max) {
        painter.AddRect(nullptr, area.Intersection({min, max}), {}, GetColor());
    };
    if (!hole || !shape) return cover(area.min, area.max);

    const Rect world = hole->WorldRect();
    // The painter works in this object's space, so the hole comes there by way of world space.
    const Rect gap{GetTransform().InverseTransformPoint(world.min), GetTransform().InverseTransformPoint(world.max)};
    painter.AddRect(shape->texture.get(), gap, shape->uv, GetColor(), {.invertsAlpha = true});
    // The bands below and above take the full width and the side ones only the gap's height, so
    // corners aren't painted twice.
    cover(area.min, {area.max.x, gap.min.y});
    cover({area.min.x, gap.max.y}, area.max);
    cover({area.min.x, gap.min.y}, {gap.min.x, gap.max.y});
    cover({gap.max.x, gap.min.y}, {area.max.x, gap.max.y});
}

} // namespace velmora
