#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

namespace velmora {

class CommonButton;

/// Tells, in a tooltip, the chance of each item that a gacha can still give.
class GachaInfoProbabilityButton final : public Component {
private:
    void OnWake() override;
    void OnClickButton();

    Ref<CommonButton> button;
    AvatarType avatarType{};

    BOOST_DESCRIBE_CLASS(GachaInfoProbabilityButton, (Component), (), (), (button, avatarType))
};

} // namespace velmora
