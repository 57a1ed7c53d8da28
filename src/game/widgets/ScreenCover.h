#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;

/// A see-through part of the screen's interface, such as the bars of the purse and the level, that the badges and
/// arrows of the world keep out from under: seen through a bar, they make its counters hard to read.
class ScreenCover final : public Component {
public:
    /// Whether a shown cover lies over any of the area, which is in the world that the camera sees.
    static bool Covers(const Rect& area, const Camera& camera);
    /// The top of the part of the viewport, from 0 at the bottom to 1 at the top, that the covers along the screen's
    /// top edge leave free.
    static float FreeTop();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// In the viewport of the screen.
    Rect ViewportArea() const;

    BOOST_DESCRIBE_CLASS(ScreenCover, (Component), (), (), ())
};

} // namespace velmora
