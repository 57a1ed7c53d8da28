/*
 * Registers the badge's component type; its own methods are inline.
 */
#include "game/widgets/HUDOutOfStockIndicator.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(HUDOutOfStockIndicator);

} // namespace velmora
