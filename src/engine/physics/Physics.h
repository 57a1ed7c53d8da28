#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

#include <map>

namespace velmora {

/// Steps the enabled colliders: it moves the rigid bodies, then delivers trigger enter, stay and exit.
class Physics final : public System {
public:
    static Physics& Current() { return PerRun<Physics>(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Catches up with the colliders that have been moved or reshaped. Each step starts with this.
    void Synchronize();

    /// The shapes of the obstacles whose bounds touch the area, as of the last `Synchronize`.
    std::vector<Shape> ObstaclesIn(const Rect& area) const;

    /// An obstacle came, went or changed within this area. Handlers must not enable or disable colliders.
    Signal<const Rect&> OnObstacleChanged;

    void OnPhase(FramePhase phase) override;

private:
    using ContactKey = std::pair<std::uint64_t, std::uint64_t>;
    using Message = void (TriggerListener::*)(Collider&);

    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
    };
    using Contacts = std::map<ContactKey, Contact>;

    void Place(Collider& collider);
    void MoveBodies();
    Contacts FindContacts() const;
    void DeliverTriggers();
    void EndContact(ContactKey key);
    static void Deliver(Message message, const Contact& contact);
    static void Tell(Message message, Collider& own, const Ref<Collider>& other);

    CollisionWorld _world;
    std::vector<Collider*> _colliders;
    std::vector<Collider*> _movers;
    Contacts _contacts;
    std::uint64_t _lastId = 0;
    /// How far the frame is ahead of the last step.
    float _unsteppedTime = 0;
};

} // namespace velmora
