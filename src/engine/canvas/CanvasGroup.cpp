/*
 * Multiplies its alpha into the state, so that nested groups compound: 0.5 within 0.5 gives 0.25.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CanvasGroup);

void CanvasGroup::Affect(CanvasState& state) const {
    state.alpha *= alpha;
    // Once a group above lets the pointer through, no group below can take it back.
    state.takesPointer &= blocksPointer;
}

} // namespace velmora
