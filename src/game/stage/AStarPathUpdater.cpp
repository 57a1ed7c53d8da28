/*
 * Asks the active path grid, if there is one, to update the area within the bounds of each listed
 * collider.
 */
#include "game/stage/AStarPathUpdater.h"

#include "engine/path/PathGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(AStarPathUpdater);

void AStarPathUpdater::UpdateGraphs() const {
    if (const auto grid = PathGrid::Active())
        for (const auto& collider : colliders) grid->UpdateGraph(collider->Bounds());
}

} // namespace velmora
