#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

class Button;

/// Names the parts that every popup has, so that a popup made from one of the kit's frames need not.
struct PopupFrame final : Component {
    Ref<CanvasGroup> canvasGroup;
    /// The panel, which the animations move and scale.
    Ref<RectTransform> body;
    /// The dimmed area around the body. May be absent, like the close button.
    Ref<Button> hidingPanel;
    Ref<CommonButton> closeButton;

    BOOST_DESCRIBE_CLASS(PopupFrame, (Component), (canvasGroup, body, hidingPanel, closeButton), (), ())
};

} // namespace velmora
