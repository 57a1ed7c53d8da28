#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

#include <boost/describe/class.hpp>

namespace velmora {

/// A behaviour on a scene object. A subclass lists its editor-set fields with `BOOST_DESCRIBE_CLASS`, and its source
/// file makes it known to content with `VELMORA_COMPONENT` (see ComponentRegistry.h).
///
/// An exception that leaves one of the handlers is logged and ends only that call.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }

    /// The component's own switch. Turning it off does not stop its routines; hiding the object does.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }

    /// Runs the routine at once up to its first wait. On an inactive object it does not run, and a warning says so.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Components wake, start and update from the lowest priority to the highest. The same for all of a class.
    virtual int Priority() const { return 0; }

protected:
    /// Once, when the object is first active, even when the component is switched off.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnWake`.
    virtual void OnDestroy() {}
    /// On the root of a pooled object that is taken out again, before it is enabled.
    virtual void OnRespawn() {}

private:
    friend class Pool;
    friend class SceneObject;
    friend class UpdateList;

    // A class that leaves one of these alone is called once and then costs nothing.
    virtual void OnFixedUpdate() { _ignoredHandlers |= FixedUpdateBit; }
    virtual void OnUpdate() { _ignoredHandlers |= UpdateBit; }
    virtual void OnLateUpdate() { _ignoredHandlers |= LateUpdateBit; }

    enum HandlerBit : std::uint8_t { StartBit = 1, FixedUpdateBit = 2, UpdateBit = 4, LateUpdateBit = 8 };

    /// Calls the handlers that bring the component in line with its switches.
    void Synchronize();
    void NotifyDestroy();
    void Call(void (Component::*handler)());

    bool enabled = true;

    bool _isAwake = false;
    bool _isLive = false;
    std::uint8_t _ignoredHandlers = 0;
    std::uint8_t _listedHandlers = 0;
    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled))
};

} // namespace velmora
