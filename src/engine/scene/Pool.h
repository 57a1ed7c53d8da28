#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

#include <unordered_map>

namespace velmora {

class Template;

/// Hands out copies of templates and takes them back for reuse. A copy gets its template's local position, rotation
/// and scale again before it is enabled. The spare copies go with the scene.
class Pool final : public System {
public:
    /// With `worldPositionStays` the template's placement is taken as a place in the world.
    static SceneObject& Spawn(const Asset<Template>& source, SceneObject* parent, bool worldPositionStays = false);
    static SceneObject& Spawn(const Asset<Template>& source, Vec3 position, Vec3 eulerAngles, SceneObject* parent);

    /// Disables the object, which stops its routines and tweens. An object that is already back is left alone, and
    /// one that did not come from the pool is destroyed.
    static void Despawn(SceneObject& object);
    /// After `delay` seconds of game time, unless it goes back earlier.
    static void Despawn(SceneObject& object, float delay);

    void OnPhase(FramePhase phase) override;

private:
    struct Copy {
        Ref<SceneObject> object;
        Asset<Template> source;
        Vec3 position, angles, scale;
        bool isSpare = false;
    };

    struct DelayedDespawn {
        Ref<SceneObject> object;
        std::uint32_t timesPooled;
        double time;
    };

    /// An inactive copy under the parent, with its template's placement.
    SceneObject& Take(const Asset<Template>& source, SceneObject* parent);
    SceneObject* TakeSpare(const Template& source, SceneObject& parent);
    void ForgetDestroyedCopies();

    Ref<SceneObject> _shelf;
    std::unordered_map<const SceneObject*, Copy> _copies;
    std::unordered_map<const Template*, std::vector<Ref<SceneObject>>> _spares;
    std::vector<DelayedDespawn> _delayed;
};

} // namespace velmora
