#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <span>

namespace velmora {

/// A floor diamond: top, right, bottom, left.
using Vector2Corners4 = std::array<Vec2, 4>;
/// A box's outline: raised top, raised right, right, bottom, left, raised left.
using Vector2Corners6 = std::array<Vec2, 6>;

/// The tests on which the isometric sort rests. They are pure and allocate nothing, so any thread may run them.
namespace IsometricMath {

using Polygon = std::span<const Vec2>;

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Touching at an end counts. A first segment without length meets nothing.
bool LineSegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2);
bool IsPointInPolygon(Vec2 point, Polygon polygon);

/// Throws for a polygon without corners.
Rect GetPolygonBounds(Polygon polygon);

/// Bounds that only touch do not overlap.
inline bool IsAABBOverlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsPolygonsOverlap(Polygon a, Polygon b);

/// False when part of the other floor lies below this floor's front edges. Two floors can each be in front of the
/// other.
bool IsInFrontOf(const Vector2Corners4& floor, const Vector2Corners4& other);

/// The point along the first ray that is as far away as the crossing of the two lines; none when they are parallel.
std::optional<Vec3> GetLineIntersection(Vec3 point1, Vec3 direction1, Vec3 point2, Vec3 direction2);

} // namespace IsometricMath
} // namespace velmora
