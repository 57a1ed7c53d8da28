/*
 * Mirrors a wall piece by giving its model and its collider the same x scale, -1 or 1, so that
 * picture and collision shape turn together.
 */
#include "game/stage/OutsideWall.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(OutsideWall);

void OutsideWall::SetFlip(bool isFlip) {
    const Vec3 scale(isFlip ? -1 : 1, 1, 1);
    wallModel->GetTransform().SetLocalScale(scale);
    col->GetTransform().SetLocalScale(scale);
}

void OutsideWall::SetEnableJoint(bool enable) {
    joint->Object().SetActive(enable);
}

} // namespace velmora
