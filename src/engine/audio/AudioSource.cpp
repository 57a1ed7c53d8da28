/*
 * Starts a clip as a voice of the current AudioOutput and holds on to that voice. While there is
 * one, each late update works out its settings afresh, so changes to the mixer, pitch, listener or
 * reverb filter reach a sound that is already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(AudioListener);
VELMORA_COMPONENT(AudioMixer);
VELMORA_COMPONENT(AudioReverbFilter);
VELMORA_COMPONENT(AudioSource);

void AudioSource::Play(Asset<AudioClip> clip, float volumeScale) {
    Stop();
    _clip = std::move(clip);
    _volumeScale = volumeScale;
    // A source that is disabled remembers the clip but does not start it, not even when it is
    // enabled later.
    if (_clip && IsActiveAndEnabled()) _voice = AudioOutput::Current().Play(*_clip, VoiceSettings());
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(_voice, nullptr)) voice->Stop();
}

void AudioSource::Follow(Ref<Transform> target) {
    _target = std::move(target);
    if (_target) GetTransform().SetPosition(_target->Position());
}

void AudioSource::OnLateUpdate() {
    if (!_voice) return;
    // An inactive target leaves the source at the last place it reached.
    if (_target && _target->Object().IsActive()) Follow(_target);
    _voice->Apply(VoiceSettings());
}

Voice::Settings AudioSource::VoiceSettings() const {
    const auto listener = AudioListener::Current();
    const auto filter = GetComponent<AudioReverbFilter>();
    // The gains multiply: a volume scale of 0.5 through a mixer at -20 decibels, a factor of 0.1,
    // gives 0.05.
    return {
        .gain = _volumeScale * (mixer ? mixer->Gain() : 1),
        .pitch = pitch,
        .offset = isSpatial && listener ? GetTransform().Position2D() - listener->GetTransform().Position2D() : Vec2(0),
        .isLooping = isLooping,
        .isMuffled = filter && filter->IsEnabled(),
    };
}

} // namespace velmora
