/*
 * Tells whether one floor diamond lies in front of another and whether two outlines overlap, which
 * is what the sorters need to relate boxes. The overlap test goes from cheap to costly: bounds,
 * then edge crossings, then a corner of each polygon. The front test looks for the other floor
 * straight below this one's lower edges, with y growing upward. No state is kept between calls.
 */
#include "draw_order/IsometricMath.h"

#include <stdexcept>

namespace velmora::IsometricMath {
namespace {

bool IsUnit(float value) {
    return value >= 0 && value <= 1;
}

bool AnyEdgesIntersect(Polygon a, Polygon b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t k = 0; k < b.size(); ++k)
            if (LineSegmentsIntersect(a[i], a[i + 1 < a.size() ? i + 1 : 0], b[k], b[k + 1 < b.size() ? k + 1 : 0]))
                return true;
    return false;
}

} // namespace

// Solves p1 + t * r = q1 + u * s. Cross(w, s) / rs is t and wr / rs is u, and the segments meet
// when both lie from 0 to 1.
bool LineSegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    const Vec2 r = p2 - p1;
    const Vec2 s = q2 - q1;
    const Vec2 w = q1 - p1;
    const float rs = Cross(r, s);
    const float wr = Cross(w, r);
    if (rs != 0) return IsUnit(Cross(w, s) / rs) && IsUnit(wr / rs);

    const float lengthSquared = glm::dot(r, r);
    // Parallel segments on different lines end here, as does a first segment without length, which
    // would make the next divisions divide by zero.
    if (wr != 0 || lengthSquared == 0) return false;
    const float t0 = glm::dot(w, r) / lengthSquared;
    const float t1 = t0 + glm::dot(s, r) / lengthSquared;
    return IsUnit(t0) || IsUnit(t1) || (t0 <= 0 && t1 >= 1);
}

// Counts the edges to the right of the point; an odd count means inside. An edge owns its lower
// end but not its upper one, so level edges never reach the division by their height.
bool IsPointInPolygon(Vec2 point, Polygon polygon) {
    bool isInside = false;
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[previous];
        if ((point.y < b.y) != (point.y < a.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            isInside = !isInside;
    }
    return isInside;
}

Rect GetPolygonBounds(Polygon polygon) {
    if (polygon.empty()) throw std::out_of_range("A polygon needs a corner");
    Rect bounds{polygon.front(), polygon.front()};
    for (const Vec2 corner : polygon) bounds = bounds.Including(corner);
    return bounds;
}

bool IsPolygonsOverlap(Polygon a, Polygon b) {
    // The bounds come first also because they throw for an empty polygon, before front() is called
    // on it. Once no edges cross, one corner tells whether a whole polygon lies inside the other.
    return IsAABBOverlap(GetPolygonBounds(a), GetPolygonBounds(b)) &&
           (AnyEdgesIntersect(a, b) || IsPointInPolygon(a.front(), b) || IsPointInPolygon(b.front(), a));
}

bool IsInFrontOf(const Vector2Corners4& floor, const Vector2Corners4& other) {
    const auto [top, right, bottom, left] = floor;
    const auto [otherTop, otherRight, otherBottom, otherLeft] = other;
    // Long enough to reach the other's bottom from any corner of this floor. With top 1, bottom -1
    // and the other from -2 down to -4, the length is max(5, -1) = 5.
    const Vec2 down(0, -std::max(top.y - otherBottom.y, otherTop.y - bottom.y));

    // A narrower floor has none of the other's corners below it, so its own corners look for the other's back edges.
    if (left.x > otherLeft.x && right.x < otherRight.x) {
        for (const Vec2 corner : {left, bottom, right})
            if (LineSegmentsIntersect(corner, corner + down, otherRight, otherTop) ||
                LineSegmentsIntersect(corner, corner + down, otherLeft, otherTop))
                return false;
        return true;
    }

    const Vector2Corners4 rightBand{bottom, right, right + down, bottom + down};
    const Vector2Corners4 leftBand{left, bottom, bottom + down, left + down};
    return std::ranges::none_of(
        other, [&](Vec2 corner) { return IsPointInPolygon(corner, rightBand) || IsPointInPolygon(corner, leftBand); });
}

std::optional<Vec3> GetLineIntersection(Vec3 point1, Vec3 direction1, Vec3 point2, Vec3 direction2) {
    const float spread = glm::length(glm::cross(direction1, direction2));
    if (spread == 0) return std::nullopt;
    return point1 + direction1 * (glm::length(glm::cross(point2 - point1, direction2)) / spread);
}

} // namespace velmora::IsometricMath
