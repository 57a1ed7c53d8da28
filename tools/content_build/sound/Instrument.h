#pragma once

#include <vector>

namespace velmora {

inline constexpr int SoundSampleRate = 32000;

/// A voice made of sine partials and a band of noise. Times are in seconds.
struct Instrument {
    struct Partial {
        /// Of the note's frequency.
        float ratio = 1;
        float gain = 0;
        /// The time in which it falls to a third; zero holds it.
        float decay = 0;
    };

    /// A periodic wavering.
    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    std::vector<Partial> partials;
    Partial noise;
    /// The higher, the narrower the band of noise.
    float resonance = 1;

    float attack = 0.004F;
    float release = 0.08F;

    /// The note starts this many semitones off, and nears its pitch at the pace of `glideTime`.
    float glide = 0;
    float glideTime = 0.05F;
    /// Its depth is in semitones.
    Wobble vibrato;
    /// Its depth is a share of the level.
    Wobble tremolo;

    /// The samples of one note that is held for `length` and then released.
    std::vector<float> Play(int pitch, float length) const;
};

} // namespace velmora
