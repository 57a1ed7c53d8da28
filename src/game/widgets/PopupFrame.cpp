/*
 * Registers the `PopupFrame` component, which has no behaviour of its own.
 */
#include "game/widgets/PopupFrame.h"

#include "engine/canvas/Button.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PopupFrame);

} // namespace velmora
