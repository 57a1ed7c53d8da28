/*
 * Asks the text on the same object for a link at the clicked position; a click that finds none
 * does nothing.
 */
#include "game/widgets/TextHyperLink.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace velmora {

VELMORA_COMPONENT(TextHyperLink);

void TextHyperLink::OnPointerClick(const PointerEvent& event) {
    if (const auto link = GetComponent<Text>()->LinkAt(event.position)) CurrentDevice().OpenLink(*link);
}

} // namespace velmora
