/*
 * Turns a quality step into a render scale, and a scale into a whole-pixel size for the current
 * screen.
 */
#include "game/foundation/GameEnvironment.h"

#include "engine/core/BuildSettings.h"
#include "engine/scene/World.h"

namespace velmora::GameEnvironment {

float GetRecommendRenderScale(int quality) {
    switch (quality) {
    case 0: return 0.6F;
    case 1: return 0.8F;
    default: return 1;
    }
}

Vec2Int GetOptimizedScreenSize(float scale) {
    const Vec2 screen = World::Current().ScreenSize();
    const float width = screen.x * scale;
    // The height follows from the unrounded width: 1080 by 1920 at 0.6 gives 648 by 1152.
    return {RoundToInt(width), RoundToInt(screen.y / screen.x * width)};
}

std::string GetBuildNumber() {
    return std::string(BuildSettings::BuildNumber);
}

} // namespace velmora::GameEnvironment
