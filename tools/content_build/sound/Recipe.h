#pragma once

#include "content_build/sound/Instrument.h"
#include "content_build/sound/Score.h"

#include <cstdint>

namespace velmora {

/// Samples at `SoundSampleRate`, with the channels interleaved.
struct RenderedSound {
    int channelCount = 1;
    std::vector<std::int16_t> samples;
};

/// How one sound is made. With a loop length it is a tune in stereo; without, an effect in mono.
struct Recipe {
    struct Track {
        Instrument instrument;
        std::vector<Note> notes;
        float gain = 1;
        /// From -1 (left) to 1 (right).
        float pan = 0;
        int transpose = 0;
        /// Seconds between the pitches of one note.
        float strum = 0;
    };

    std::vector<Track> tracks;
    /// Beats a minute; at 60 the notes' lengths are seconds.
    float tempo = 60;
    double loopBeats = 0;
    /// The level of the loudest sample.
    float peak = 0.5F;
    /// How much of the room is heard.
    float reverb = 0;

    /// Always gives the same samples.
    RenderedSound Render() const;
};

} // namespace velmora
