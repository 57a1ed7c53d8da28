#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// One volume control over all the sources that play through it.
class AudioMixer : public Component {
public:
    /// In decibels; this and below is silence.
    static constexpr float SilentVolume = -80;

    /// In decibels.
    float Volume() const { return volume; }
    void SetVolume(float decibels) { volume = decibels; }

    /// The factor by which samples are scaled.
    float Gain() const { return volume <= SilentVolume ? 0 : std::pow(10.0F, volume / 20); }

private:
    float volume = 0;

    BOOST_DESCRIBE_CLASS(AudioMixer, (Component), (), (), (volume))
};

} // namespace velmora
