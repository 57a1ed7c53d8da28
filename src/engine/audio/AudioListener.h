#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The ears, usually on the camera. Without any, every sound is heard as if it were close by.
class AudioListener : public Component {
public:
    /// The one enabled last; empty when there is none.
    static Ref<AudioListener> Current() { return PerRun<Ref<AudioListener>>(); }

private:
    void OnEnable() override { PerRun<Ref<AudioListener>>() = *this; }

    BOOST_DESCRIBE_CLASS(AudioListener, (Component), (), (), ())
};

} // namespace velmora
