#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string_view>

namespace velmora {

/// The six sides from which the cat comes onto a spot, as the screen shows them. The floor's diamonds have no edge that
/// faces plainly left or right, so each side spans a sixth of the turn round the spot.
enum class Side { LowerLeft, Below, LowerRight, UpperLeft, Above, UpperRight };

inline constexpr std::array AllSides{Side::LowerLeft, Side::Below, Side::LowerRight,
                                     Side::UpperLeft, Side::Above, Side::UpperRight};

/// The side on which a place lies, from the offset of the place from the spot in the world's plane (x right, y up).
Side SideOf(Vec2 offset);
/// The way from the spot to the middle of the side, of length 1.
Vec2 Toward(Side side);
/// In words, such as "lower left".
std::string_view NameOf(Side side);

} // namespace velmora
