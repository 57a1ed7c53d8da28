#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A diamond around its object, from which random points are drawn.
class IsometricArea final : public Component {
public:
    Vec2 GetRandomPositionInIsometricArea2D() const;

private:
    /// The diagonals, in world units.
    float width = 10;
    float height = 10;

    BOOST_DESCRIBE_CLASS(IsometricArea, (Component), (), (), (width, height))
};

} // namespace velmora
