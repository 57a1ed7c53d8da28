/*
 * Builds outlines from rectangles and measures bounds and distances from them, treating each
 * outline as a closed ring of points widened by `radius`.
 */
#include "engine/physics/Shape.h"

#include <limits>

namespace velmora {

Shape Shape::Box(const Rect& box) {
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Shape Shape::Footprint(const Rect& cells, float rise) {
    Shape shape = Box(cells);
    for (Vec2& point : shape.points) point = CellToPlane(point);
    if (rise <= 0) return shape;
    // Going round from the bottom corner: the right and left corners each become a vertical edge, and the top corner
    // rises with them.
    const Vec2 up{0, rise};
    const std::vector<Vec2>& corners = shape.points; // bottom, right, top, left
    // The bottom corner gets no raised copy, as that would lie inside the outline.
    return {{corners[0], corners[1], corners[1] + up, corners[2] + up, corners[3] + up, corners[3]}};
}

Shape Shape::Capsule(const Rect& box) {
    const float radius = std::min(box.Width(), box.Height()) / 2;
    // A box from (0, 0) to (4, 2) gives radius 1 and the points (1, 1) and (3, 1); a square gives
    // the same point twice, a circle.
    return {{box.min + radius, box.max - radius}, radius};
}

Rect Shape::Bounds() const {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = bounds.Including(point);
    return {bounds.min - radius, bounds.max + radius};
}

float Shape::DistanceTo(Vec2 point) const {
    float squared = std::numeric_limits<float>::max();
    std::size_t onLeft = 0;
    std::size_t onRight = 0;
    Vec2 from = points.back();
    for (const Vec2 to : points) {
        const Vec2 edge = to - from;
        const Vec2 offset = point - from;
        const float side = edge.x * offset.y - edge.y * offset.x;
        onLeft += side > 0;
        onRight += side < 0;
        // The floor on the divisor keeps a single point, whose edge to itself has no length, from
        // dividing by zero.
        const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-12F));
        squared = std::min(squared, glm::dot(gap, gap));
        from = to;
    }
    // Inside means on the same side of every edge, whichever way the outline winds. One point has
    // no sides and two have opposite ones, so these always go by distance.
    const bool isInside = onLeft == points.size() || onRight == points.size();
    return isInside ? 0 : std::max(0.0F, std::sqrt(squared) - radius);
}

} // namespace velmora
