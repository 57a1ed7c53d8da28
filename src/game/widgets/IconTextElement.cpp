/*
 * Registers the component type; its methods are inline.
 */
#include "game/widgets/IconTextElement.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(IconTextElement);

} // namespace velmora
