#include "content_build/sound/Instrument.h"

#include "engine/core/Random.h"

namespace velmora {
namespace {

constexpr float Step = 1.0F / SoundSampleRate;
constexpr float Inaudible = 1e-4F;
/// In cycles a sample; anything higher would fold back as a wrong tone.
constexpr float HighestFrequency = 0.45F;

/// A parabola with one correction: within 0.1 % of the sine, and several times faster. `cycles` is not negative.
float Sine(float cycles) {
    const float x = 1 - 2 * (cycles - static_cast<float>(static_cast<int>(cycles)));
    const float y = 4 * x * (1 - std::abs(x));
    return y * (0.775F + 0.225F * std::abs(y));
}

float FallPerSample(float decay) {
    return decay > 0 ? std::exp(-Step / decay) : 1;
}

/// The note's frequency at each sample, in cycles a sample.
std::vector<float> Frequencies(const Instrument& instrument, int pitch, std::size_t count) {
    const float base = 440 * std::exp2(static_cast<float>(pitch - 69) / 12) * Step;
    std::vector<float> frequencies(count, base);
    if (instrument.glide == 0 && instrument.vibrato.depth == 0) return frequencies;

    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * Step;
        const float semitones = instrument.glide * std::exp(-time / instrument.glideTime) +
                                instrument.vibrato.depth * Sine(time * instrument.vibrato.rate);
        frequencies[i] *= std::exp2(semitones / 12);
    }
    return frequencies;
}

void AddPartial(const Instrument::Partial& partial, const std::vector<float>& frequencies, std::vector<float>& out) {
    const float fall = FallPerSample(partial.decay);
    float level = partial.gain;
    float phase = 0;
    for (std::size_t i = 0; i < out.size() && level > Inaudible; ++i, level *= fall) {
        const float frequency = frequencies[i] * partial.ratio;
        if (frequency > HighestFrequency) continue;
        out[i] += level * Sine(phase);
        phase += frequency;
        if (phase >= 1) phase -= 1;
    }
}

/// White noise through a state-variable band-pass filter that follows the note.
void AddNoise(const Instrument& instrument, const std::vector<float>& frequencies, std::vector<float>& out) {
    RandomSource random(out.size());
    const float fall = FallPerSample(instrument.noise.decay);
    const float damping = 1 / instrument.resonance;
    float level = instrument.noise.gain;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < out.size() && level > Inaudible; ++i, level *= fall) {
        const float g = std::tan(Pi * std::min(frequencies[i] * instrument.noise.ratio, HighestFrequency));
        const float band = (bandState + g * (random.Range(-1.0F, 1.0F) - lowState)) / (1 + g * (g + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // A narrow or low band lets less through; this keeps the gain meaning the same for all.
        out[i] += level * band * std::sqrt(damping / g);
    }
}

} // namespace

std::vector<float> Instrument::Play(int pitch, float length) const {
    std::vector<float> samples(static_cast<std::size_t>((length + release) * SoundSampleRate));
    const auto frequencies = Frequencies(*this, pitch, samples.size());
    for (const Partial& partial : partials) AddPartial(partial, frequencies, samples);
    AddNoise(*this, frequencies, samples);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * Step;
        const float fade = 1 - Clamp01((time - length) / release);
        samples[i] *= Clamp01(time / attack) * fade * fade * (1 - tremolo.depth * (1 + Sine(time * tremolo.rate)) / 2);
    }
    return samples;
}

} // namespace velmora
