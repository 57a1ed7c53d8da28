/*
 * Hides both rows of walls, then reveals them one wall at a time, left row before right. Both are
 * hidden before the first wait, so the right row isn't on show while the left one falls.
 */
#include "game/stage/WallGroup.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(WallGroup);

Routine WallGroup::DropDownRoutine() const {
    DropDownReadyWalls(leftWallSprites, leftJoint);
    DropDownReadyWalls(rightWallSprites, rightJoint);
    co_await DropDownWallsRoutine(leftWallSprites, leftJoint);
    co_await DropDownWallsRoutine(rightWallSprites, rightJoint);
}

void WallGroup::DropDownReadyWalls(const Row& walls, const Ref<SpriteRenderer>& joint) const {
    for (const auto& wall : walls) drop->Ready(wall->GetTransform(), {wall.Get()});
    if (joint) drop->Ready(joint->GetTransform(), {joint.Get()});
}

// Taken by value because a coroutine keeps its own copies across the waits.
Routine WallGroup::DropDownWallsRoutine(Row walls, Ref<SpriteRenderer> joint) const {
    for (const auto& wall : walls) {
        drop->Play(wall->GetTransform(), {wall.Get()});
        co_await drop->Pause();
    }
    if (joint) drop->Finish(joint->GetTransform(), {joint.Get()});
}

} // namespace velmora
