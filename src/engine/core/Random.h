#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace velmora {

/// A seeded source of uniform random numbers that gives the same sequence on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();

    /// In [0, 1], both ends included.
    float Value();

    /// In [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// In [min, max), or `min` when that is empty.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    std::uint64_t _state;
};

/// The run's random source, seeded by the world.
RandomSource& Random();

} // namespace velmora
