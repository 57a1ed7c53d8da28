#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class SpriteRenderer;

/// Darkens the world behind the room level-up popup.
class RoomLevelUpMaskLayer final : public Component {
protected:
    void OnWake() override;

private:
    void Show();
    void Hide();

    float duration = 0.3F;
    /// Inactive at rest.
    Ref<SpriteRenderer> layerMask;

    BOOST_DESCRIBE_CLASS(RoomLevelUpMaskLayer, (Component), (), (), (duration, layerMask))
};

} // namespace velmora
