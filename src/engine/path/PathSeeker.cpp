/*
 * Finds paths for its object through the active grid, and notes the grid's revision at each search
 * so that a later change of the ground shows.
 */
#include "engine/path/PathSeeker.h"

#include "engine/path/PathGrid.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PathSeeker);
VELMORA_COMPONENT(PathSmoother);

std::optional<std::vector<Vec2>> PathSeeker::FindPath(Vec2 destination) {
    const Vec2 position = GetTransform().Position2D();
    const Ref<PathGrid> grid = PathGrid::Active();
    if (!grid) return std::vector{position, destination};
    // Nothing is noted here, so the caller has to ask again after the scan.
    if (!grid->IsScanned()) return {};

    _gridRevision = grid->Revision();
    const auto smoother = GetComponent<PathSmoother>();
    return grid->FindWalk(position, destination, smoother && smoother->IsEnabled());
}

bool PathSeeker::IsPathStale() const {
    const Ref<PathGrid> grid = PathGrid::Active();
    return grid && grid->Revision() != _gridRevision;
}

} // namespace velmora
