#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

class RectTransform;

/// A bar of two layers: a pale fill runs ahead to the new value and the main one follows. It is empty whenever it is
/// enabled.
class LerpSlider final : public Component {
public:
    /// The value that it shows or is on its way to.
    float Value() const { return _value; }
    /// May be called in every frame.
    void SetValue(float value, bool showAnimation);

    /// It empties itself before its owner fills it.
    int Priority() const override { return -1; }

private:
    void OnEnable() override { SetValue(0, false); }

    Ref<RectTransform> lerpFillImage;
    Ref<RectTransform> fillImage;
    float fillDuration = 0.4F;
    float lerpDuration = 0.2F;

    float _value = 0;
    Tween _animation;

    BOOST_DESCRIBE_CLASS(LerpSlider, (Component), (), (), (lerpFillImage, fillImage, fillDuration, lerpDuration))
};

} // namespace velmora
