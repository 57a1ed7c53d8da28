#pragma once

#include "engine/animation/AnimatorController.h"

#include <functional>

namespace velmora {

class SceneObject;

/// A channel of an animator, tied to the object that it drives. Places, angles and orders are offsets from what the
/// object had when it was bound, and scales are factors of it.
struct AnimatedProperty {
    /// The value that leaves the object as it was.
    float rest = 0;
    std::function<void(float)> set;

    /// Throws when the object is missing or has no such property.
    static AnimatedProperty Bind(SceneObject& root, const AnimatorController::Channel& channel,
                                 const AnimatorController::Program& program);

    /// The root itself for an empty path; otherwise each name of the path is looked for below the one before it.
    static SceneObject& FindTarget(SceneObject& root, std::string_view path);
};

} // namespace velmora
