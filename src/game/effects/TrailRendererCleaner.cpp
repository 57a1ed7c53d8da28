#include "game/effects/TrailRendererCleaner.h"

#include "engine/animation/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TrailRendererCleaner);

Routine TrailRendererCleaner::CleanRoutine() {
    const Ref<TrailRenderer> trail = GetComponent<TrailRenderer>();
    trail->SetEnabled(false);
    // By the next frame whoever took the object from the pool has placed it.
    co_await NextFrame();
    trail->SetAllPositions(GetTransform().Position2D());
    trail->SetEnabled(true);
}

} // namespace velmora
