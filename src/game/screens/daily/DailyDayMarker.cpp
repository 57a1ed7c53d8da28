/*
 * Registers the day marker as a component; its behaviour is inline in the header.
 */
#include "game/screens/daily/DailyDayMarker.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(DailyDayMarker);

} // namespace velmora
