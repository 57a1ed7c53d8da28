/*
 * Keeps a body's last two step positions and shows a blend of them, with `_shown` marking where it
 * was last put.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Rigidbody);

void Rigidbody::FollowTeleport() {
    const Vec2 position = GetTransform().Position2D();
    if (position != _shown) _previous = _current = _shown = position;
}

void Rigidbody::RecordStep(Vec2 position) {
    _previous = std::exchange(_current, position);
    Show(1);
}

void Rigidbody::Show(float share) {
    GetTransform().SetPosition(Lerp(_previous, _current, share));
    // Read back from the transform, because `FollowTeleport` compares it exactly.
    _shown = GetTransform().Position2D();
}

} // namespace velmora
