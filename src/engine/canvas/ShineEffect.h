#pragma once

#include "engine/canvas/CanvasElement.h"

namespace velmora {

/// A band of light that sweeps over the image on its object again and again, while the component is enabled. It is
/// listed after that image.
class ShineEffect final : public CanvasElement {
public:
    /// Switches it on and starts a sweep now.
    void Play();

    void Paint(CanvasPainter& painter) const override;

protected:
    void OnEnable() override;

private:
    /// Seconds of one sweep, and between two.
    float duration = 0.7F;
    float pause = 1.3F;
    float brightness = 0.55F;

    double _startTime = 0;

    BOOST_DESCRIBE_CLASS(ShineEffect, (CanvasElement), (), (), (duration, pause, brightness))
};

} // namespace velmora
