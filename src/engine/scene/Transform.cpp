/*
 * Keeps world matrices lazily: a setter marks the object and everything below it stale through
 * `Invalidate`, and the next `Matrix` call recomputes through `UpdateMatrix`, parents first. World
 * angles and inverse points are instead worked out from the local values along the parent chain on
 * each call.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtx/euler_angles.hpp>

namespace velmora {
namespace {

glm::mat4 RotationOf(Vec3 degrees) {
    if (degrees == Vec3(0)) return glm::mat4(1);
    const Vec3 angles = glm::radians(degrees);
    return glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
}

Vec3 AnglesOf(const glm::mat4& rotation) {
    Vec3 angles;
    glm::extractEulerAngleYXZ(rotation, angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

glm::mat4 WorldRotationOf(const Transform* transform) {
    return transform ? WorldRotationOf(transform->Parent()) * RotationOf(transform->LocalEulerAngles()) : glm::mat4(1);
}

} // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = _object.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::EulerAngles() const {
    const glm::mat4 above = WorldRotationOf(Parent());
    // With no rotation above, the stored angles come back untouched: 370 stays 370 instead of
    // becoming 10 on the way through a matrix.
    return above == glm::mat4(1) ? _angles : AnglesOf(above * RotationOf(_angles));
}

void Transform::SetEulerAngles(Vec3 angles) {
    const glm::mat4 above = WorldRotationOf(Parent());
    // The transpose of a pure rotation is its inverse, which takes the rotation above back out.
    SetLocalEulerAngles(above == glm::mat4(1) ? angles : AnglesOf(glm::transpose(above) * RotationOf(angles)));
}

Vec3 Transform::LossyScale() const {
    return Parent() ? Parent()->LossyScale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Rect Transform::TransformRect(const Rect& local) const {
    const glm::mat4& matrix = Matrix();
    // Each term is one turned side: 4 by 2 turned by 90 degrees gives (0, 4) plus (2, 0), so 2 by
    // 4.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * local.Width()) + glm::abs(Vec2(matrix[1]) * local.Height());
    return Rect::Around(TransformPoint(local.Center()), size);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 point = (Parent() ? Parent()->InverseTransformPoint(world) : world) - _position;
    // A vector on the left multiplies by the transpose, which undoes the turn.
    if (_angles != Vec3(0)) point = Vec4(point, 0) * RotationOf(_angles);
    for (int axis = 0; axis < 3; ++axis) point[axis] = _scale[axis] == 0 ? 0 : point[axis] / _scale[axis];
    return point;
}

// `UpdateMatrix` refreshes the parent before it clears its own flag, which is what lets this stop
// at a stale transform.
void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (std::exchange(_isStale, true)) return;
    for (SceneObject& child : _object.Children()) child.GetTransform().Invalidate();
}

void Transform::UpdateMatrix() const {
    glm::mat4 local = RotationOf(_angles);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    local[3] = Vec4(_position, 1);

    _matrix = Parent() ? Parent()->Matrix() * local : local;
    _isStale = false;
    ++_revision;
}

} // namespace velmora
