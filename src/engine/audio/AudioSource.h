#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class AudioMixer;

/// Plays one clip at a time from where its object is, and stops when it is disabled.
class AudioSource : public Component {
public:
    /// Replaces what is playing.
    void Play(Asset<AudioClip> clip, float volumeScale = 1);
    void Stop();

    /// What was played last, whether or not a device could play it.
    const Asset<AudioClip>& Clip() const { return _clip; }

    void SetMixer(Ref<AudioMixer> newMixer) { mixer = std::move(newMixer); }
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch) { pitch = newPitch; }

    /// A spatial sound comes from its side of the screen, and fades as it leaves it.
    bool IsSpatial() const { return isSpatial; }
    void SetSpatial(bool spatial) { isSpatial = spatial; }

    /// Moves along with the target for as long as that lives.
    void Follow(Ref<Transform> target);

private:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    Voice::Settings VoiceSettings() const;

    Ref<AudioMixer> mixer;
    float pitch = 1;
    bool isLooping = false;
    bool isSpatial = false;

    Asset<AudioClip> _clip;
    float _volumeScale = 1;
    Ref<Voice> _voice;
    Ref<Transform> _target;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (), (), (mixer, pitch, isLooping, isSpatial))
};

} // namespace velmora
