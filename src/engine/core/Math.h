#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

/// Vectors, rectangles and the small functions on them. x is right and y is up.
namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;

/// A floor tile is a diamond of this width and height.
inline constexpr Vec2 TileSize{1.0F, 0.57735F};

/// Along a cell's x the floor runs up and to the right, along its y up and to the left.
constexpr Vec2 CellToPlane(Vec2 cell) {
    return {(cell.x - cell.y) * TileSize.x / 2, (cell.x + cell.y) * TileSize.y / 2};
}

constexpr Vec2 PlaneToCell(Vec2 point) {
    return {point.y / TileSize.y + point.x / TileSize.x, point.y / TileSize.y - point.x / TileSize.x};
}

/// An amount stops at the end of its range rather than wrap around to the other end.
constexpr std::int64_t AddUpToTheEnd(std::int64_t amount, std::int64_t addition) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(amount, addition, &sum)) return sum;
    return addition > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` (0) and `to` (1), clamped.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The vector at length 1, or zero when it has no direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : Vector(0);
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Including(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace velmora
