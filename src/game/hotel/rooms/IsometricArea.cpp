#include "game/hotel/rooms/IsometricArea.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(IsometricArea);

Vec2 IsometricArea::GetRandomPositionInIsometricArea2D() const {
    const Vec2 center = GetTransform().Position2D();
    if (width <= 0 || height <= 0) return center;

    // A diamond is a square seen along its diagonals.
    const float a = Random().Range(-0.5F, 0.5F);
    const float b = Random().Range(-0.5F, 0.5F);
    return center + Vec2((a - b) * width, (a + b) * height) / 2.0F;
}

} // namespace velmora
