#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps an ornament alive: rays turn, a dot throbs, a prize floats. It runs on unscaled time.
class IdleMotion final : public Component {
private:
    void OnUpdate() override;

    /// Degrees a second, anticlockwise.
    float spin = 0;
    /// How far the scale, the angle and the height swing to each side of their rest.
    float pulse = 0;
    float sway = 0;
    float bob = 0;
    /// Seconds of one swing there and back.
    float period = 1.6F;

    /// From -1 to 1: how much of the swing the transform now holds.
    float _swing = 0;

    BOOST_DESCRIBE_CLASS(IdleMotion, (Component), (), (), (spin, pulse, sway, bob, period))
};

} // namespace velmora
