#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class Rigidbody;

/// For a component that hears about overlaps with a trigger. It sits on the object of either collider, or on the
/// object of that collider's rigid body.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// On each later fixed step.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also at the moment when either collider is switched off, pooled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// An area that follows its object. One that is no trigger and has no rigid body at or above it is an obstacle.
///
/// Two colliders report an overlap when at least one is a trigger, at least one has a rigid body, and each meets the
/// other's layer.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    bool IsObstacle() const { return !isTrigger && !_rigidbody; }
    Layer GetLayer() const { return layer.value_or(Object().GetLayer()); }
    bool Meets(Layer other) const { return meets.empty() || std::ranges::find(meets, other) != meets.end(); }

    /// Known while the collider is enabled.
    const Ref<Rigidbody>& AttachedRigidbody() const { return _rigidbody; }

    /// The `T` that this collider carries: on its own object, or else on its rigid body's.
    template <class T>
    Ref<T> Carried() const {
        const Ref<T> own = GetComponent<T>();
        return own || !BodyObject() ? own : BodyObject()->GetComponent<T>();
    }

    /// In the world as it stands now, also while the collider is off.
    std::vector<Shape> Shapes() const;
    virtual Rect Bounds() const;

protected:
    virtual std::vector<Shape> LocalShapes() const = 0;
    /// Differs from its last value whenever the local shapes do.
    virtual std::uint32_t ShapeRevision() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// What the collider's body was made from.
    struct Placement {
        glm::mat2 axes{0};
        std::uint32_t transformRevision = 0;
        std::uint32_t shapeRevision = 0;
        Rect bounds;
    };

    SceneObject* BodyObject() const;
    std::vector<Shape> ShapesAround(Vec2 position) const;

    bool isTrigger = false;
    /// The object's layer unless given.
    std::optional<Layer> layer;
    /// Every layer when empty.
    std::vector<Layer> meets;

    Ref<Rigidbody> _rigidbody;
    std::unique_ptr<CollisionWorld::Body> _body;
    Placement _placement;
    /// New each time the collider is enabled, and 0 while it is off.
    std::uint64_t _id = 0;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), (isTrigger, layer, meets))
};

} // namespace velmora
