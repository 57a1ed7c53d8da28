/*
 * Computes easing curves from one table that holds just the ease-in form of each family. Evaluate
 * settles the ends first, then derives the out and in-out forms by mirroring and halving.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <array>

namespace velmora {
namespace {

float InBounce(float t) {
    // Four arcs of one parabola, each a quarter as high as the next.
    const float x = (1 - t) * 2.75F;
    // An arc reaches 0 at the square root of its height to either side: the second spans 1 to 2
    // around 1.5, so neighbours meet at 0.
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5F, 0.25F) : x < 2.5F ? arc(2.25F, 0.0625F) : arc(2.625F, 0.015625F);
}

/// The ease-in curve of each family, in the order of `Ease`.
constexpr std::array<float (*)(float), 10> InCurves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3F); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    InBounce,
};

constexpr int FlashLegs = 3;

float Flash(float t) {
    const float legs = t * FlashLegs;
    const float leg = std::floor(legs);
    const float along = legs - leg;
    return static_cast<int>(leg) % 2 == 0 ? along : 1 - along;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are settled here because some curves miss them: the exponential one gives 2^-10 at
    // 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Flash) return Flash(t);

    // Linear is skipped, then each family has three entries in a row: InOutQuad is 6, so its index
    // 5 picks curve 1 and form 2.
    const int index = static_cast<int>(ease) - 1;
    const auto in = InCurves[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace velmora
