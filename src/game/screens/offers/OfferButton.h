#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

class CanvasGroup;
class CommonButton;
class RectTransform;

/// The base of the buttons that slide in at the side of the main screen whenever they are shown.
class OfferButton : public Component {
protected:
    /// An override calls this first.
    void OnWake() override;
    /// An override calls this first.
    void OnEnable() override;

    virtual void OnClickOfferButton() = 0;
    CommonButton& Button() const { return *button; }

    /// Ends with the object hidden.
    void Disappear();

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<CommonButton> button;
    /// What slides. It rests at an anchored position of zero.
    Ref<RectTransform> root;

    Tween _animation;

    BOOST_DESCRIBE_CLASS(OfferButton, (Component), (), (), (canvasGroup, button, root))
};

} // namespace velmora
