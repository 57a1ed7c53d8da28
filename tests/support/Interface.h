#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace velmora {

/// The screen pixel in the middle of something on a screen canvas, for `Tap` and `Drag`.
Vec2 PixelOf(SceneObject& object);
Vec2 PixelOf(const Component& component);

/// The nearest object of that name below `top`, shown or not. Throws when there is none.
SceneObject& Named(SceneObject& top, std::string_view name);

/// The paths and words of the shown texts below the object that do not fit their rectangles.
std::vector<std::string> TextsThatSpill(const SceneObject& top);

} // namespace velmora
