#pragma once

#include "engine/scene/Asset.h"
#include "game/effects/AudioSettings.h"
#include "game/foundation/Enums.h"
#include "game/foundation/Singleton.h"

#include <map>

namespace velmora {

class AudioMixer;
class AudioReverbFilter;
class AudioSource;
class Template;

/// Plays the music and the effects by key. An unknown key logs errors and plays nothing.
class AudioManager : public SingletonTemplate<AudioManager> {
public:
    static constexpr PathAttribute::Of<AudioManager> Path{"Prefabs/Common/Audio/"};

    static void PlayBgm(std::string_view audioName);
    /// Fades the music out, changes it, and fades back to the level that it had.
    static void FadeBgm(float fadeDuration, std::string newBgmName);
    static void MuffleBgm(bool muffle);

    /// From 0 to 1.
    static void SetVolume(AudioType audioType, float volumeValue);
    static void SetMute(AudioType audioType, bool isMuted) { SetVolume(audioType, isMuted ? 0 : 1); }
    /// Gives decibels.
    static float ConvertVolumeValueToVolumeScale(float volumeValue);

    /// The sound follows its parent; without one it plays at the listener. Only `SfxDefault` is ever spatial.
    static void PlaySfx(std::string_view audioName, Transform* sourceParent = nullptr,
                        AudioType audioType = AudioType::SfxDefault, float volumeScale = 1, bool spatialize = true,
                        float pitch = 1);
    static void PlaySfx(const Asset<AudioClip>& audioClip, std::optional<Vec3> sourcePosition = {},
                        AudioType audioType = AudioType::SfxDefault, float volumeScale = 1, bool spatialize = true,
                        float pitch = 1);

    /// Plays at the pitch to which quick repeats under `key` have risen.
    static void PitchTriggerPlaySfx(std::string_view key, std::string_view audioName, Transform* sourceParent = nullptr,
                                    AudioType audioType = AudioType::SfxDefault, float volumeScale = 1,
                                    bool spatialize = true);

    AudioMixer& MixerOf(AudioType audioType) const { return *mixers.at(audioType); }

private:
    void OnWake() override;

    AudioSource& AddSource(AudioType audioType, bool isSpatial, float pitch);
    static void PlayOnce(AudioSource& source, const Asset<AudioClip>& clip, float volumeScale);
    Routine FadeBgmRoutine(float fadeDuration, std::string newBgmName);

    Asset<AudioDictionary> bgmDictionary;
    Asset<AudioDictionary> sfxDictionary;
    std::map<AudioType, Ref<AudioMixer>> mixers;
    Asset<Template> audioSourcePrefab;
    Ref<AudioSource> bgmSource;
    Asset<SOPitchMultiplierSettings> pitchMultiplierSettings;
    Ref<AudioReverbFilter> bgmReverbFilter;

    std::map<std::string, ContinuousSoundMultiplierSetting::Run> _pitchRuns;

    BOOST_DESCRIBE_CLASS(AudioManager, (Component), (), (),
                         (bgmDictionary, sfxDictionary, mixers, audioSourcePrefab, bgmSource, pitchMultiplierSettings,
                          bgmReverbFilter))
};

} // namespace velmora
