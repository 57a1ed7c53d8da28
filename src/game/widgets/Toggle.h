#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace velmora {

class Slider;

/// A switch that slides on and off.
class Toggle final : public Component, public PointerHandler {
public:
    /// Raises `OnChangeValue`, also when the value stays the same.
    void SetToggle(bool isOn, float slideSeconds, bool playSfx);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Signal<bool> OnChangeValue;

private:
    void OnDisable() override;
    Transform& Handle() const;

    Ref<Slider> slider;
    Ease ease = Ease::OutCubic;
    float duration = 0.2F;

    bool _value = false;

    BOOST_DESCRIBE_CLASS(Toggle, (Component), (), (), (slider, ease, duration))
};

} // namespace velmora
