#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Text;

/// An overlay with the frame rate and the play time. It shows once a developer has placed it and switched it on.
class DrawFps final : public Component {
public:
    static void SetVisible(bool isVisible);

private:
    void OnUpdate() override;

    Ref<Text> label;

    /// The smoothed frame time.
    float _deltaTime = 0;

    BOOST_DESCRIBE_CLASS(DrawFps, (Component), (), (), (label))
};

} // namespace velmora
