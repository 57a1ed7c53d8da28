#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// While it is enabled, the source on its object sounds as if from the next room.
class AudioReverbFilter : public Component {
    BOOST_DESCRIBE_CLASS(AudioReverbFilter, (Component), (), (), ())
};

} // namespace velmora
