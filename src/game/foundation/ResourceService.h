#pragma once

#include "engine/scene/AssetStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"

/// How the game loads assets, and makes and removes objects while it runs. Objects come from the pool and go back to
/// it, so a component resets its state whenever it is enabled.
namespace velmora::ResourceService {

/// A template, or the address of one.
struct Source {
    Source(Asset<Template> loaded) : asset(std::move(loaded)) {}
    template <std::convertible_to<std::string_view> Address>
    Source(const Address& address) : asset(Assets().Load<Template>(address)) {}

    Asset<Template> asset;
};

/// An object, given as itself, its transform or one of its components; none is the top of the hierarchy.
struct Holder {
    Holder(std::nullptr_t = nullptr) {}
    Holder(SceneObject& itself) : object(&itself) {}
    Holder(const Transform& transform) : object(&transform.Object()) {}
    Holder(const Component& component) : object(&component.Object()) {}
    template <class T>
    Holder(T* target) : Holder(target ? Holder(*target) : Holder()) {}
    template <class T>
    Holder(const Ref<T>& target) : Holder(target.Get()) {}

    SceneObject* object = nullptr;
};

/// The object itself, or its first `T`; empty when it has none.
template <class T>
Ref<T> PartOf(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return object;
    else
        return object.GetComponent<T>();
}

/// Loads once and keeps for the run; throws for an unknown address. A component type gives the component of the
/// template itself, from which the authored values can be read.
template <class T>
auto LoadAsset(std::string_view address) {
    if constexpr (std::derived_from<T, Component>)
        return Ref<const T>(Assets().Load<Template>(address)->Prototype().GetComponent<T>());
    else
        return Assets().Load<T>(address);
}

/// With `worldPositionStays` the template's placement is a place in the world, and otherwise one under the parent.
template <class T = SceneObject>
Ref<T> Instantiate(const Source& source, Holder parent, bool worldPositionStays = false) {
    return PartOf<T>(Pool::Spawn(source.asset, parent.object, worldPositionStays));
}

template <class T = SceneObject>
Ref<T> Instantiate(const Source& source, Vec3 position, Vec3 eulerAngles = Vec3(0), Holder parent = {}) {
    return PartOf<T>(Pool::Spawn(source.asset, position, eulerAngles, parent.object));
}

/// Gives the whole object back to the pool, after `delay` seconds of game time. Does nothing for none.
inline void Destroy(Holder clone, float delay = 0) {
    if (clone.object) Pool::Despawn(*clone.object, delay);
}

/// Loads the documents under a label or an address, one a frame, and reports the fraction done. Throws for a key that
/// is preloaded and not released.
Routine Preload(std::string key, std::function<void(float)> onLoading = {});

/// Has the atlas pages that the stage and the interface over it are drawn from read and brought to the device ahead,
/// while the frames go on, so that its first frame need not wait for them.
void PreloadPicturesOf(std::string_view stageId);

/// Ends the key's preload, if there is one. What it loaded stays cached.
void Release(std::string_view key);

/// Empties the cache. An asset lives on for as long as something holds it.
void ReleaseAll();

} // namespace velmora::ResourceService
