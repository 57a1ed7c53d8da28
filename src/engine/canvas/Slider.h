#pragma once

#include "engine/canvas/RectTransform.h"

namespace velmora {

/// Shows a value from 0 to 1: the fill spans that share of its parent's width, and the handle stands there.
class Slider final : public Component {
public:
    float Value() const { return value; }
    void SetValue(float newValue);

    const Ref<RectTransform>& Handle() const { return handle; }

protected:
    void OnEnable() override { SetValue(value); }

private:
    float value = 0;
    /// Either may be absent.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;

    BOOST_DESCRIBE_CLASS(Slider, (Component), (), (), (value, fill, handle))
};

} // namespace velmora
