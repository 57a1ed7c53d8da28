/*
 * Moves rigid bodies in fixed steps, keeps the collision world in line with the objects'
 * transforms, and tells listeners about trigger overlaps. Each fixed step synchronises the bodies,
 * steps the world, records the new positions and then compares the overlaps found with the
 * contacts known from before. Contacts are keyed by collider ids that are new at each enabling, so
 * a collider switched off and on again starts afresh. Handlers may change colliders in the midst
 * of this, and the delivery code checks again before each message.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

bool CanOverlap(const Collider& own, const Collider& other) {
    // Two colliders without a rigid body compare equal here, and so do two on the same body. The
    // one test thus demands a body on at least one side and keeps a body from meeting itself.
    return (own.IsTrigger() || other.IsTrigger()) && own.AttachedRigidbody() != other.AttachedRigidbody() &&
           own.Meets(other.GetLayer()) && other.Meets(own.GetLayer());
}

} // namespace

void Physics::Add(Collider& collider) {
    collider._id = ++_lastId;
    _colliders.push_back(&collider);

    const Rigidbody* body = collider._rigidbody.Get();
    // A body is moved through a single solid collider on its own object, the first one added. Its
    // other colliders become ghosts and do not block it.
    if (!body || body->IsKinematic() || collider.IsTrigger() || &body->Object() != &collider.Object()) return;
    if (std::ranges::none_of(_movers, [&](const Collider* mover) { return mover->_rigidbody == body; }))
        _movers.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    std::erase(_movers, &collider);
    // By now the collider has left the list, so a handler that asks for obstacles no longer gets
    // it. One that was never placed has no area to report.
    if (collider._body && collider.IsObstacle()) OnObstacleChanged.Emit(collider._placement.bounds);
    collider._body.reset();

    // The id goes to 0 before any exit is told, which lets Deliver see that the collider is off.
    // Keys are gathered first because EndContact changes the map and its handlers may change it
    // further.
    const std::uint64_t id = std::exchange(collider._id, 0);
    std::vector<ContactKey> ended;
    for (const auto& [key, contact] : _contacts)
        if (key.first == id || key.second == id) ended.push_back(key);
    for (const ContactKey& key : ended) EndContact(key);
}

void Physics::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Physics) {
        MoveBodies();
        DeliverTriggers();
        _unsteppedTime -= Time::FixedDelta;
    } else if (phase == FramePhase::Services) {
        // Time not yet covered by a step, as the share of one for Show. With 0.75 of a step left,
        // a fixed step takes it to -0.25, and a frame of half a step brings it to 0.25. The clamp
        // keeps the share between 0 and 1.
        _unsteppedTime = std::clamp(_unsteppedTime + Time::Delta(), 0.0F, Time::FixedDelta);
        for (Collider* mover : _movers) {
            mover->_rigidbody->FollowTeleport();
            mover->_rigidbody->Show(_unsteppedTime / Time::FixedDelta);
        }
    }
}

// Only colliders without a body or with a changed revision are placed, so calling this again costs
// little. Handlers of OnObstacleChanged must not switch colliders on or off, as the list is being
// walked.
void Physics::Synchronize() {
    for (Collider* collider : _colliders) {
        const Collider::Placement& placed = collider->_placement;
        if (!collider->_body || placed.transformRevision != collider->GetTransform().Revision() ||
            placed.shapeRevision != collider->ShapeRevision())
            Place(*collider);
    }
}

void Physics::Place(Collider& collider) {
    using enum CollisionWorld::Role;
    const Transform& transform = collider.GetTransform();
    const Collider::Placement before = collider._placement;
    Collider::Placement& now = collider._placement;
    // This clears the old bounds, which is why `before` is a copy.
    now = {glm::mat2(transform.Matrix()), transform.Revision(), collider.ShapeRevision()};

    if (collider.IsObstacle()) {
        now.bounds = collider.Bounds();
        // A moved obstacle reports where it was as well as where it is, so that the ground it left
        // is looked at again. Without a body the old bounds may stem from an earlier enabling and
        // are left out.
        OnObstacleChanged.Emit(collider._body ? now.bounds.Including(before.bounds) : now.bounds);
    }
    // Turn, scale and outline are built into the fixtures; only a pure move can keep the body.
    if (collider._body && now.axes == before.axes && now.shapeRevision == before.shapeRevision)
        return collider._body->SetPosition(transform.Position2D());

    const bool isMover = std::ranges::find(_movers, &collider) != _movers.end();
    const auto role = isMover ? Mover : collider.IsObstacle() ? Obstacle : Ghost;
    collider._body = std::make_unique<CollisionWorld::Body>(_world, collider, role, collider.ShapesAround(Vec2(0)),
                                                            transform.Position2D());
}

// Picks by the bounds of the last placement but returns shapes from the present transform, so
// Synchronize should run first for the two to agree.
std::vector<Shape> Physics::ObstaclesIn(const Rect& area) const {
    std::vector<Shape> shapes;
    for (const Collider* collider : _colliders)
        if (collider->_body && collider->IsObstacle() && collider->_placement.bounds.Overlaps(area))
            std::ranges::move(collider->Shapes(), std::back_inserter(shapes));
    return shapes;
}

void Physics::MoveBodies() {
    for (Collider* mover : _movers) {
        mover->_rigidbody->FollowTeleport();
        // Must come before Synchronize, which copies the objects' positions into the bodies; a
        // share of less than a whole step would otherwise become the start of the next one.
        mover->_rigidbody->Show(1);
    }
    Synchronize();
    for (Collider* mover : _movers) mover->_body->SetVelocity(mover->_rigidbody->Velocity());
    _world.Step(Time::FixedDelta);
    for (Collider* mover : _movers) mover->_rigidbody->RecordStep(mover->_body->Position());
}

// Looking from the colliders with a rigid body is enough, since CanOverlap needs one. A pair with
// bodies on both sides turns up twice, but the sorted ids give the same key and the second is
// dropped.
Physics::Contacts Physics::FindContacts() const {
    Contacts contacts;
    std::vector<Collider*> others;
    for (Collider* collider : _colliders) {
        if (!collider->_rigidbody) continue;
        others.clear();
        collider->_body->FindOverlaps(CanOverlap, others);
        for (Collider* other : others)
            contacts.try_emplace(std::minmax(collider->_id, other->_id), Contact{other, collider});
    }
    return contacts;
}

/// A handler may switch any collider off or on, so each contact is looked at again just before its turn.
void Physics::DeliverTriggers() {
    const Contacts found = FindContacts();
    // Taken before new contacts are entered, so a contact does not get its enter and its first
    // stay in the same step.
    std::vector<ContactKey> earlier;
    for (const auto& [key, contact] : _contacts) earlier.push_back(key);

    for (const auto& [key, contact] : found) {
        if (!contact.first || !contact.second) continue;
        // A collider that a handler switched off has id 0, and one switched on again has a new id.
        // Either way the key no longer fits and the pair waits for a later step.
        const ContactKey present = std::minmax(contact.first->_id, contact.second->_id);
        if (present == key && _contacts.emplace(key, contact).second)
            Deliver(&TriggerListener::OnTriggerEnter, contact);
    }
    for (const ContactKey& key : earlier)
        if (found.contains(key) && _contacts.contains(key)) Deliver(&TriggerListener::OnTriggerStay, found.at(key));
    for (const ContactKey& key : earlier)
        if (!found.contains(key)) EndContact(key);
}

void Physics::EndContact(ContactKey key) {
    // Taken out before anyone is told, so a handler that leads back here with the same key finds
    // nothing and the exit is told once.
    const auto ended = _contacts.extract(key);
    if (ended.empty() || World::Current().IsEnding()) return;

    // When both sides go at once, as a scene does, nobody is left to care.
    const auto isActive = [](const Ref<Collider>& collider) { return collider && collider->Object().IsActive(); };
    const Contact& contact = ended.mapped();
    if (isActive(contact.first) || isActive(contact.second)) Deliver(&TriggerListener::OnTriggerExit, contact);
}

void Physics::Deliver(Message message, const Contact& contact) {
    for (const auto& [own, other] : {contact, Contact{contact.second, contact.first}}) {
        if (!own || !other) return;
        // The first side's handler may have ended the contact, and then both sides have heard its exit.
        if (message != &TriggerListener::OnTriggerExit && (!own->_id || !other->_id)) return;
        Tell(message, *own, other);
    }
}

void Physics::Tell(Message message, Collider& own, const Ref<Collider>& other) {
    // Null when the rigid body sits on the collider's own object, or its listeners would hear each
    // message twice.
    SceneObject* const bodyObject = own.BodyObject() == &own.Object() ? nullptr : own.BodyObject();
    for (const Ref<SceneObject>& object : {Ref(own.Object()), Ref(bodyObject)}) {
        // The references and the count are read again each round, because a handler may destroy
        // either object or change the list of components.
        for (std::size_t i = 0; object && other && i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            auto* listener = dynamic_cast<TriggerListener*>(&component);
            if (!listener) continue;
            // A handler that throws is logged here, so the remaining listeners still hear the
            // message.
            try {
                (listener->*message)(*other);
            } catch (...) {
                Log::Exception(std::current_exception(), "in a trigger of " + component.Object().Path());
            }
        }
    }
}

} // namespace velmora
