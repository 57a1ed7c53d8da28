#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Image;

/// Keeps the tiled image on its object drifting.
class FlowingImage final : public Component {
private:
    void OnWake() override;
    void OnUpdate() override;

    Vec2 direction{0, -1};
    /// Tiles a second.
    float speed = 1;

    Ref<Image> _image;

    BOOST_DESCRIBE_CLASS(FlowingImage, (Component), (), (), (direction, speed))
};

} // namespace velmora
