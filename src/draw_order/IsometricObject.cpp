/*
 * Keeps a box's outline and floor in step with its transform, and lists the box in the isometric
 * world while it is enabled. The world calls Refresh before it sorts, and the sorters read the
 * corners left by it. SetOrder then hands the result to whoever listens to the box.
 */
#include "draw_order/IsometricObject.h"

#include "draw_order/IsometricWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(IsometricObject);

void IsometricObject::SetOrder(int order) {
    _order = order;
    OnChangeOrder.Emit(order);
}

void IsometricObject::SetBox(Vec2 tiles, float worldHeight) {
    extends = tiles;
    height = worldHeight;
    _isDirty = true;
}

void IsometricObject::Refresh(const IsometricWorld& world) {
    constexpr float SmallestMove = 1e-5F;

    const Transform& transform = GetTransform();
    // A new revision alone does not make the box dirty. The distance is taken from the position
    // last used for the corners, so moves too small to count still add up.
    if (std::exchange(_seenRevision, transform.Revision()) != transform.Revision())
        _isDirty |= glm::distance(transform.Position2D(), _cachedPosition) >= SmallestMove ||
                    Vec2(transform.LossyScale()) != _cachedScale;
    if (!std::exchange(_isDirty, false)) return;

    UpdateCorners(world);
    OnUpdateCorners.Emit();
}

void IsometricObject::UpdateCorners(const IsometricWorld& world) {
    _cachedPosition = GetTransform().Position2D();
    _cachedScale = GetTransform().LossyScale();

    Vec2 position = _cachedPosition + offset;
    if (centered) {
        // A box of 3 by 1 tiles reaches two steps beyond its first tile, so it moves back by one
        // step to be centred.
        const Vec2 overhang = (extends.x - 1) * world.IsoIdentityDirectionToRightTop() +
                              (extends.y - 1) * world.IsoIdentityDirectionToLeftTop();
        position -= overhang * _cachedScale / 2.0F;
    }
    _corners = world.GetIsometricCubeWorldCorners(position, extends, height, _cachedScale);

    const Vec2 up(0, height * std::abs(_cachedScale.y));
    _floorCorners = {_corners[0] - up, _corners[1] - up, _corners[3], _corners[4]};
}

void IsometricObject::OnEnable() {
    _isDirty = true;
    IsometricWorld::Instance().AddIsometricObject(*this);
}

void IsometricObject::OnDisable() {
    if (IsometricWorld::HasInstance()) IsometricWorld::Instance().RemoveIsometricObject(*this);
}

} // namespace velmora
