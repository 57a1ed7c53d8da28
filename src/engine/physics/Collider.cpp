/*
 * Turns a collider's local shapes into world shapes, and enters it into physics or takes it out as
 * it is switched on and off.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace velmora {

std::vector<Shape> Collider::Shapes() const {
    return ShapesAround(GetTransform().Position2D());
}

std::vector<Shape> Collider::ShapesAround(Vec2 position) const {
    // The 2 by 2 part holds turn and scale but no offset, which `position` supplies instead.
    const glm::mat2 axes(GetTransform().Matrix());
    std::vector<Shape> shapes = LocalShapes();
    for (Shape& shape : shapes) {
        for (Vec2& point : shape.points) point = position + axes * point;
        // A circle stays a circle, so the smaller scale counts: a radius of 0.5 scaled by 2 and 3
        // becomes 1.
        shape.radius *= std::min(glm::length(axes[0]), glm::length(axes[1]));
    }
    return shapes;
}

Rect Collider::Bounds() const {
    const std::vector<Shape> shapes = Shapes();
    if (shapes.empty()) return Rect::Around(GetTransform().Position2D(), Vec2(0));
    Rect bounds = shapes.front().Bounds();
    for (const Shape& shape : shapes) bounds = bounds.Including(shape.Bounds());
    return bounds;
}

SceneObject* Collider::BodyObject() const {
    return _rigidbody ? &_rigidbody->Object() : nullptr;
}

void Collider::OnEnable() {
    // Physics::Add reads the rigid body, so it is looked up first.
    _rigidbody = GetComponentInParent<Rigidbody>();
    Physics::Current().Add(*this);
}

void Collider::OnDisable() {
    Physics::Current().Remove(*this);
}

} // namespace velmora
