/*
 * Passes each pointer click on to whoever listens to OnClick.
 */
#include "engine/canvas/Button.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    OnClick.Emit();
}

} // namespace velmora
