#pragma once

#include "engine/canvas/CanvasGroup.h"

namespace velmora {

/// The folder of the indicators' templates, each of which has the name of its class.
inline constexpr std::string_view HUDFolder = "Prefabs/Common/HUD/";

/// The base of the badges that float over the hotel. A badge pops in whenever it is enabled.
class HUDBase : public Component {
public:
    virtual void PlayShowEffect();

protected:
    void OnEnable() override { PlayShowEffect(); }

private:
    /// On a child, because the badge's own scale follows the camera's zoom.
    Ref<CanvasGroup> canvasGroup;

    BOOST_DESCRIBE_CLASS(HUDBase, (Component), (), (), (canvasGroup))
};

} // namespace velmora
