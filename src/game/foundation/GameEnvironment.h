#pragma once

#include "engine/core/Math.h"

#include <string>

/// The screen that the game is laid out for, and which build this is.
namespace velmora::GameEnvironment {

inline constexpr Vec2 PreferredScreenSize{720, 1280};

/// The share of the screen's resolution to draw at, for the qualities 0 to 2; 1 for any other.
float GetRecommendRenderScale(int quality);

/// The screen's size in pixels times the scale, with its aspect kept.
Vec2Int GetOptimizedScreenSize(float scale);

std::string GetBuildNumber();

} // namespace velmora::GameEnvironment
