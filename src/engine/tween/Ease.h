#pragma once

#include <boost/describe/enum.hpp>

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                        InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                        InOutBack, InBounce, OutBounce, InOutBounce, Flash)

/// The curve's value at `t`: exactly 0 at 0 and 1 at 1, and beyond them in between for the curves that overshoot.
/// `Flash` blinks: it runs straight to the end, back to the start and to the end again, each in a third of the time.
float Evaluate(Ease ease, float t);

} // namespace velmora
