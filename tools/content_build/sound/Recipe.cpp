/*
 * Renders a recipe to 16-bit samples. Each track's notes are added into one channel for an effect
 * or two for a tune, then the room is laid over them, and only then is a tune's tail folded back
 * to its start, so that the echoes loop too. The level is measured last, since every earlier step
 * changes it.
 */
#include "content_build/sound/Recipe.h"

#include "engine/core/Random.h"

#include <array>
#include <stdexcept>

namespace velmora {
namespace {

using Channel = std::vector<float>;

// The time in which an echo falls to a thousandth, and also the length that the room adds to the
// end.
constexpr float TuneRoomSeconds = 2.2F;
constexpr float EffectRoomSeconds = 0.7F;
/// A player never strikes two notes alike.
constexpr float Unevenness = 0.1F;
// A share of the loudest sample; an effect's end is cut while it stays below this.
constexpr float Silence = 0.002F;

// Adds to what `out` already holds and lengthens it with zeros where the samples reach past its
// end.
void Mix(const Channel& samples, std::size_t at, float gain, Channel& out) {
    out.resize(std::max(out.size(), at + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) out[at + i] += samples[i] * gain;
}

void PlayTrack(const Recipe::Track& track, double secondsPerBeat, std::vector<Channel>& channels) {
    // Pan runs the angle from 0 to a quarter turn, so the squares of both gains add up to 1 and a
    // voice keeps its power as it moves. The middle gives about 0.707 on each side.
    const float angle = (track.pan + 1) * Pi / 4;
    const std::array sides{std::cos(angle), std::sin(angle)};
    // The seed depends on the track alone, which keeps the render repeatable.
    RandomSource random(track.notes.size());
    // Notes of the same pitch and length share their samples, and the unevenness is put on later
    // as a gain.
    std::map<std::pair<int, double>, Channel> played;

    for (const Note& note : track.notes) {
        double time = note.start * secondsPerBeat;
        for (const int pitch : note.pitches) {
            Channel& samples = played[{pitch, note.length}];
            if (samples.empty())
                samples = track.instrument.Play(pitch + track.transpose, float(note.length * secondsPerBeat));

            const float gain = track.gain * note.strength * random.Range(1 - Unevenness, 1.0F);
            for (std::size_t side = 0; side < channels.size(); ++side)
                Mix(samples, static_cast<std::size_t>(time * SoundSampleRate), gain * sides[side], channels[side]);
            // A strum of 0.02 starts three pitches 0, 0.02 and 0.04 seconds after the note's
            // start, whatever the tempo.
            time += track.strum;
        }
    }
}

/// Damped comb filters side by side, then all-pass filters in a row. `spread` detunes one side from the other.
void AddRoom(Channel& samples, float amount, float seconds, std::size_t spread) {
    // The delays are primes, so the echoes of two lines seldom fall together and ring as one tone.
    constexpr std::array<std::size_t, 6> CombDelays{811, 877, 947, 1021, 1097, 1181};
    constexpr std::array<std::size_t, 3> AllPassDelays{163, 251, 401};
    constexpr float Damping = 0.4F;

    samples.resize(samples.size() + static_cast<std::size_t>(seconds * SoundSampleRate));
    Channel room(samples.size());
    for (const std::size_t delay : CombDelays) {
        Channel line(delay + spread);
        // An echo passes the line once every `line.size()` samples, so this gain brings it to
        // 0.001 after `seconds`. A line of 811 samples in a room of 2.2 seconds gets about 0.92.
        const float feedback = std::pow(0.001F, static_cast<float>(line.size()) / (seconds * SoundSampleRate));
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            room[i] += line[at];
            // Smoothing each echo against the last makes high tones die away sooner than low ones.
            damped = LerpUnclamped(line[at], damped, Damping);
            line[at] = samples[i] + damped * feedback;
        }
    }
    for (const std::size_t delay : AllPassDelays) {
        Channel line(delay + spread);
        for (std::size_t i = 0, at = 0; i < room.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = room[i] + delayed / 2;
            room[i] = delayed - line[at] / 2;
        }
    }
    Mix(room, 0, amount / CombDelays.size(), samples);
}

/// What rings on past the end is heard at the start, so the loop has no seam.
void WrapAround(Channel& samples, std::size_t length) {
    // The remainder also folds a tail that is longer than the loop: with a length of 4, samples 4
    // and 8 both land on 0.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float PeakOf(const std::vector<Channel>& channels) {
    float peak = 0;
    for (const Channel& channel : channels)
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace

RenderedSound Recipe::Render() const {
    const bool isTune = loopBeats > 0;
    const double secondsPerBeat = 60.0 / tempo;
    std::vector<Channel> channels(isTune ? 2 : 1);
    for (const Track& track : tracks) PlayTrack(track, secondsPerBeat, channels);

    for (std::size_t side = 0; side < channels.size(); ++side) {
        if (reverb > 0) AddRoom(channels[side], reverb, isTune ? TuneRoomSeconds : EffectRoomSeconds, side * 17);
        if (isTune) WrapAround(channels[side], std::lround(loopBeats * secondsPerBeat * SoundSampleRate));
    }

    const float loudest = PeakOf(channels);
    // This must come before the level is divided by and before `back()` is called on a channel
    // that may be empty.
    if (!(loudest > 0)) throw std::invalid_argument("the sound is silent");
    if (!isTune)
        while (std::abs(channels[0].back()) < loudest * Silence) channels[0].pop_back();

    RenderedSound sound{static_cast<int>(channels.size())};
    // With a peak of 0.5 and a loudest sample of 2, the scale is about 8192 and that sample
    // becomes 16383. One scale for both sides keeps their balance.
    const float scale = Clamp01(peak) / loudest * INT16_MAX;
    for (std::size_t i = 0; i < channels[0].size(); ++i)
        for (const Channel& channel : channels) sound.samples.push_back(static_cast<std::int16_t>(channel[i] * scale));
    return sound;
}

} // namespace velmora
