/*
 * Registers the button theme, theme list and tween preset structs as assets.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/SOButtonTheme.h"
#include "game/foundation/SOTweenPreset.h"

namespace velmora {

VELMORA_ASSET(SOButtonTheme);
VELMORA_ASSET(SOButtonThemeSettings);
VELMORA_ASSET(SOTweenPreset);

} // namespace velmora
