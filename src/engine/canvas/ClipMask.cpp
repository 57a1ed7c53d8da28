/*
 * Narrows the canvas state's clip to the object's own transformed rectangle.
 */
#include "engine/canvas/ClipMask.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(ClipMask);

void ClipMask::Affect(CanvasState& state) const {
    const Rect area = GetTransform().TransformRect(Area());
    // A mask inside another can only shrink the clip, never widen it.
    state.clip = state.clip ? state.clip->Intersection(area) : area;
}

} // namespace velmora
