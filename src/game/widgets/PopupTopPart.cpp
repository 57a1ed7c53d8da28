/*
 * While covered, it zeroes the alpha and clears the pointer flag of the state given.
 */
#include "game/widgets/PopupTopPart.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PopupTopPart);

void PopupTopPart::Affect(CanvasState& state) const {
    if (!_isCovered) return;
    state.alpha = 0;
    state.takesPointer = false;
}

} // namespace velmora
