/*
 * Derives floats, integers and points from one 64-bit generator, so the order of calls decides
 * what each caller gets.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace velmora {

std::uint64_t RandomSource::NextBits() {
    // A counter stepped by the golden ratio, with its bits mixed.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // A float holds 24-bit integers exactly, so the largest draw, 16777215, divides to exactly 1.
    constexpr std::uint64_t Largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 40) / Largest;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span of two ints can overflow an int. For Range(-2, 3) the count is 5,
    // giving -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        // Points in the corners are drawn again, which keeps the spread even; braces fix the
        // order, x before y.
        const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomSource& Random() {
    return PerRun<RandomSource>();
}

} // namespace velmora
