#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class SceneObject;

/// Where an object is. Angles are degrees, applied about z, then x, then y; a positive z turns anticlockwise.
/// The setters that take a `Vec2` keep z.
class Transform final : public Referable {
public:
    explicit Transform(SceneObject& object) : _object(object) {}

    SceneObject& Object() const { return _object; }
    /// Null at the top of the hierarchy.
    Transform* Parent() const;

    const Vec3& LocalPosition() const { return _position; }
    const Vec3& LocalEulerAngles() const { return _angles; }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position) { Change(_position, position); }
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    void SetLocalEulerAngles(Vec3 angles) { Change(_angles, angles); }
    void SetLocalScale(Vec3 scale) { Change(_scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Matrix()[3]; }
    Vec2 Position2D() const { return Matrix()[3]; }
    Vec3 EulerAngles() const;
    /// The product of the scales from here to the top.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void SetEulerAngles(Vec3 angles);

    /// From this object's space to the world.
    const glm::mat4& Matrix() const {
        if (_isStale) UpdateMatrix();
        return _matrix;
    }

    Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    Vec2 TransformPoint(Vec2 local) const { return TransformPoint(Vec3(local, 0)); }
    /// The world's smallest rectangle around a local one.
    Rect TransformRect(const Rect& local) const;
    /// An axis whose scale is 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 InverseTransformPoint(Vec2 world) const { return InverseTransformPoint(Vec3(world, Position().z)); }

    /// Differs from its last value whenever the object or one above it has been moved, turned or scaled since.
    std::uint32_t Revision() const {
        Matrix();
        return _revision;
    }

private:
    friend class SceneObject;

    void Change(Vec3& field, Vec3 value) {
        if (std::exchange(field, value) != value) Invalidate();
    }
    void Invalidate();
    void UpdateMatrix() const;

    SceneObject& _object;
    Vec3 _position{0};
    Vec3 _angles{0};
    Vec3 _scale{1};
    mutable glm::mat4 _matrix{1};
    mutable std::uint32_t _revision = 0;
    mutable bool _isStale = true;
};

} // namespace velmora
