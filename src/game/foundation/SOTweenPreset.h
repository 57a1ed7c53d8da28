#pragma once

#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

namespace velmora {

/// The numbers of a show or drop-in animation, as a settings asset.
struct SOTweenPreset {
    float to = 1;
    float from = 0;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
};
BOOST_DESCRIBE_STRUCT(SOTweenPreset, (), (to, from, duration, delay, ease))

} // namespace velmora
