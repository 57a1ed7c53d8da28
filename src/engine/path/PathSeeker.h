#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

/// While enabled, straightens the paths of the seeker on its object.
class PathSmoother final : public Component {
    BOOST_DESCRIBE_CLASS(PathSmoother, (Component), (), (), ())
};

/// Asks the active grid for the paths of its object.
class PathSeeker final : public Component {
public:
    /// The points to walk through, from where the object stands; none until the grid has been scanned. In a scene
    /// without a grid it is a straight line.
    std::optional<std::vector<Vec2>> FindPath(Vec2 destination);

    /// True when the ground has changed since the last path was found.
    bool IsPathStale() const;

private:
    std::uint32_t _gridRevision = 0;

    BOOST_DESCRIBE_CLASS(PathSeeker, (Component), (), (), ())
};

} // namespace velmora
