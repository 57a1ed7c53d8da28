#include "game/widgets/PopupTopPart.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PopupTopPart);

} // namespace velmora
