/*
 * Picks the side whose middle angle is nearest to an offset's, and turns a side back into a
 * direction or words by table lookup, so both tables must keep the order of `Side`.
 */
#include "playtest/player/Side.h"

#include <numbers>

namespace velmora {
namespace {

/// The middle of each side, in degrees from the right, counter-clockwise.
constexpr std::array MiddleDegrees{210.0F, 270.0F, 330.0F, 150.0F, 90.0F, 30.0F};
constexpr std::array Names{"lower left", "below", "lower right", "upper left", "above", "upper right"};

float Degrees(Vec2 offset) {
    const float degrees = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi_v<float>;
    // atan2 gives negative angles below the spot: straight down, -90, becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

float TurnBetween(float a, float b) {
    const float turn = std::fmod(std::abs(a - b), 360.0F);
    // Goes the short way round: 350 and 30 differ by 320, so the turn is 40.
    return std::min(turn, 360 - turn);
}

} // namespace

Side SideOf(Vec2 offset) {
    const float degrees = Degrees(offset);
    Side nearest = Side::Below;
    // On a tie the earlier side stays: a zero offset counts as 0 degrees and gives LowerRight, not
    // UpperRight.
    for (const Side side : AllSides)
        if (TurnBetween(degrees, MiddleDegrees[static_cast<int>(side)]) <
            TurnBetween(degrees, MiddleDegrees[static_cast<int>(nearest)]))
            nearest = side;
    return nearest;
}

Vec2 Toward(Side side) {
    const float radians = MiddleDegrees[static_cast<int>(side)] * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

std::string_view NameOf(Side side) {
    return Names[static_cast<int>(side)];
}

} // namespace velmora
