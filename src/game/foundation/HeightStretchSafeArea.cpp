/*
 * Grows the object's rect once, at start, by the lower edge of the safe area: an inset of 48 makes
 * a height of 160 into 208.
 */
#include "game/foundation/HeightStretchSafeArea.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace velmora {

VELMORA_COMPONENT(HeightStretchSafeArea);

void HeightStretchSafeArea::OnStart() {
    const float covered = CurrentDevice().SafeArea(World::Current().ScreenSize()).min.y;
    RectTransform& rect = RectTransform::Of(*this);
    if (covered > 0) rect.SetHeight(rect.Height() + covered);
}

} // namespace velmora
