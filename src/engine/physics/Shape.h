#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace velmora {

/// Everything within `radius` of a convex outline: one point makes a circle, two a capsule, more a polygon.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;

    static Shape Box(const Rect& box);

    /// A rectangle of floor cells, which is a parallelogram on screen, swept `rise` up the screen: the outline of a box
    /// that tall standing on those cells, as it is drawn.
    static Shape Footprint(const Rect& cells, float rise = 0);

    /// Fills the box, with half circles at the ends of its longer side.
    static Shape Capsule(const Rect& box);

    Rect Bounds() const;

    /// 0 inside.
    float DistanceTo(Vec2 point) const;
};

} // namespace velmora
