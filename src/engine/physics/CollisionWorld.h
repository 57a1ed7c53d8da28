#pragma once

#include "engine/physics/Shape.h"

#include <memory>
#include <span>

class b2Body;
class b2World;

namespace velmora {

class Collider;

/// The shapes of all colliders, in Box2D.
class CollisionWorld {
public:
    enum class Role {
        /// Stands in the way.
        Obstacle,
        /// Moves by its velocity and slides along obstacles.
        Mover,
        /// Passes through everything, and is only found by queries.
        Ghost,
    };

    /// One collider's shapes. It keeps the world alive and leaves it when destroyed.
    class Body {
    public:
        /// The shapes are relative to `position`.
        Body(CollisionWorld& world, Collider& owner, Role role, std::span<const Shape> shapes, Vec2 position);
        ~Body();
        Body(const Body&) = delete;
        Body& operator=(const Body&) = delete;

        Vec2 Position() const;
        void SetPosition(Vec2 position);
        void SetVelocity(Vec2 velocity);

        /// Adds the owner of every other body that overlaps this one and that `isWanted` accepts, once each.
        void FindOverlaps(bool (*isWanted)(const Collider& own, const Collider& other),
                          std::vector<Collider*>& found) const;

    private:
        std::shared_ptr<b2World> _world;
        b2Body* _body;
    };

    CollisionWorld();

    void Step(float seconds);

private:
    std::shared_ptr<b2World> _world;
};

} // namespace velmora
