/*
 * Plays clips through OpenAL. Opening a device, real or loopback, makes its context current, and
 * SetUp then creates the one filter and the one reverb slot that the voices share. Play drops
 * ended voices, finds or fills the clip's buffer and starts a Voice, which owns a single OpenAL
 * source. The OpenAL calls act on the current context, so nothing here may run before a device is
 * open, and the destructor releases everything before the context goes.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace velmora {
namespace {

/// The listener hovers over the floor, so that a sound passes gently from one side to the other.
constexpr float ListenerHeight = 6;
constexpr float FullVolumeDistance = 7;
// Distance includes the listener's height: a sound right below is 6 away and at full volume, and
// stays so up to about 3.6 units sideways. It is silent from about 10.4 units, where the distance
// reaches 12.
constexpr float SilentDistance = 12;

constexpr float MuffledGain = 0.6F;
constexpr float MuffledTrebleGain = 0.03F;
constexpr float ReverbGain = 0.2F;
constexpr float ReverbTrebleGain = 0.1F;

bool Connect(ALCdevice* device, const ALCint* attributes) {
    if (ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr)
        return alcMakeContextCurrent(context);

    // Reached when no device opened or it got no context; only the second case leaves something to
    // close.
    if (device) alcCloseDevice(device);
    Log::Warning("There is no sound device; the game runs in silence.");
    return false;
}

} // namespace

Voice::Voice(unsigned buffer, Muffler muffler, const Settings& settings) : _muffler(muffler) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(_source, AL_REFERENCE_DISTANCE, FullVolumeDistance);
    alSourcef(_source, AL_MAX_DISTANCE, SilentDistance);
    // This matters to stereo clips only, whose channels go straight to their own speakers. OpenAL
    // places only mono clips by their position.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The settings go in before the start, so that the first samples already have the right gain
    // and place.
    Apply(settings);
    alSourcePlay(_source);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
}

void Voice::Apply(const Settings& settings) {
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSource3f(_source, AL_POSITION, settings.offset.x, settings.offset.y, -ListenerHeight);
    alSourcei(_source, AL_LOOPING, settings.isLooping);

    // An empty muffler holds zeros, OpenAL's null filter and null slot, so a voice that is already
    // playing can lose its muffling again.
    const Muffler muffler = settings.isMuffled ? _muffler : Muffler{};
    alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(muffler.filter));
    // Only the direct sound passes through the filter; what is sent to the reverb is unfiltered.
    alSource3i(_source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(muffler.reverbSlot), 0, AL_FILTER_NULL);
}

bool Voice::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Voice::Stop() {
    alSourceStop(_source);
}

AudioOutput::~AudioOutput() {
    if (!IsOpen()) return;
    // OpenAL refuses to delete a buffer or an effect slot that a source still uses, so the voices
    // go first.
    _voices.clear();
    for (const auto& [file, buffer] : _buffersByFile) alDeleteBuffers(1, &buffer);
    alDeleteAuxiliaryEffectSlots(1, &_muffler.reverbSlot);
    alDeleteFilters(1, &_muffler.filter);

    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    // A context has to be released before it is destroyed, and destroyed before its device can
    // close.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioOutput::OpenDefaultDevice() {
    if (!IsOpen() && Connect(alcOpenDevice(nullptr), nullptr)) SetUp();
}

void AudioOutput::OpenLoopback(int sampleRate) {
    // Pairs of a name and a value, ended by zero. Stereo floats make one frame exactly two floats,
    // which is what Render's Vec2 elements rely on.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    if (!IsOpen() && Connect(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) SetUp();
}

std::vector<Vec2> AudioOutput::Render(int frameCount) {
    std::vector<Vec2> frames(frameCount);
    alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), frames.data(), frameCount);
    return frames;
}

Ref<Voice> AudioOutput::Play(const AudioClip& clip, const Voice::Settings& settings) {
    if (!IsOpen()) return nullptr;
    // Ended voices are removed only here. A looping voice keeps its place until it is stopped.
    std::erase_if(_voices, [](const auto& voice) { return !voice->IsPlaying(); });

    // A shower of effects never keeps the music from starting.
    if (_voices.size() >= MaxVoices && !settings.isLooping) return nullptr;
    return _voices.emplace_back(std::make_unique<Voice>(BufferOf(clip), _muffler, settings)).get();
}

void AudioOutput::SetUp() {
    _isOpen = true;
    // The linear model makes the gain reach zero at the maximum distance. OpenAL's default would
    // stop fading there, at 7/12 of the volume.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);

    alGenFilters(1, &_muffler.filter);
    alFilteri(_muffler.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(_muffler.filter, AL_LOWPASS_GAIN, MuffledGain);
    alFilterf(_muffler.filter, AL_LOWPASS_GAINHF, MuffledTrebleGain);

    ALuint reverb = 0;
    alGenEffects(1, &reverb);
    alEffecti(reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(reverb, AL_REVERB_GAIN, ReverbGain);
    alEffectf(reverb, AL_REVERB_GAINHF, ReverbTrebleGain);
    alGenAuxiliaryEffectSlots(1, &_muffler.reverbSlot);
    alAuxiliaryEffectSloti(_muffler.reverbSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverb));
    // The slot has taken a copy of the effect's settings, so the effect itself is no longer
    // needed.
    alDeleteEffects(1, &reverb);
}

unsigned AudioOutput::BufferOf(const AudioClip& clip) {
    // Clips of the same file share one buffer, which stays until the output is destroyed, so the
    // samples are read from disk only for the first playing.
    if (const auto found = _buffersByFile.find(clip.File()); found != _buffersByFile.end()) return found->second;

    const std::string samples = clip.ReadSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the string may go at the end of this method.
    alBufferData(buffer, clip.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), clip.SampleRate());
    return _buffersByFile[clip.File()] = buffer;
}

} // namespace velmora
