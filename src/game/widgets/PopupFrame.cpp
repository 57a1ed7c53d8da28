#include "game/widgets/PopupFrame.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(PopupFrame);

} // namespace velmora
