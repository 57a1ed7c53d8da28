#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CommonButton;
class RedDot;

/// A hotel's island on the world map. While the hotel is open, a tap shows its card.
class StageSelectButtonElement final : public Component {
public:
    void Show(const std::string& stageId);

private:
    Ref<CommonButton> button;
    Ref<SceneObject> lockedImage;
    Ref<RedDot> redDot;

    BOOST_DESCRIBE_CLASS(StageSelectButtonElement, (Component), (), (), (button, lockedImage, redDot))
};

} // namespace velmora
