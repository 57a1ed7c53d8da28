/*
 * Plays music and effects through static calls that reach the one instance. A name is looked up in
 * a dictionary, music goes to the single bgmSource, and each effect gets a source of its own from
 * the pool, due back there after the clip's length. Volume is set on the mixer of an AudioType, so
 * muting and fading act on that whole group and not on single sources.
 */
#include "game/effects/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"

namespace velmora {
namespace {

constexpr float QuietestVolumeValue = 0.0001F;

Asset<AudioClip> FindClip(const AudioDictionary& dictionary, std::string_view audioName) {
    auto clip = dictionary.GetAudioClipByName(audioName);
    if (!clip) Log::Error("{} is not in audio dictionary", audioName);
    return clip;
}

// Moves in decibels from the mixer's present level. The tween keeps a reference to the mixer,
// which must outlive it.
Tween Fade(AudioMixer& mixer, float decibels, float duration) {
    return Tweens::Value(mixer, mixer.Volume(), decibels, duration, [&mixer](float level) { mixer.SetVolume(level); });
}

} // namespace

VELMORA_COMPONENT(AudioManager);

void AudioManager::OnWake() {
    SingletonTemplate::OnWake();
    // A second copy stops here, so that it does not set the shared volumes again.
    if (!IsInstance()) return;

    const auto& settings = UserData::GetFromMain<UserSettingData>();
    SetMute(AudioType::Bgm, !settings.IsBgmOn());
    SetMute(AudioType::SfxDefault, !settings.IsSfxOn());
    SetMute(AudioType::SfxUI, !settings.IsSfxOn());
    MuffleBgm(false);
}

void AudioManager::PlayBgm(std::string_view audioName) {
    if (const auto clip = FindClip(*Instance()->bgmDictionary, audioName)) Instance()->bgmSource->Play(clip);
}

void AudioManager::FadeBgm(float fadeDuration, std::string newBgmName) {
    Instance()->StartRoutine(Instance()->FadeBgmRoutine(fadeDuration, std::move(newBgmName)));
}

// With a fadeDuration of 2 the old music sinks for 1 second, then the new one rises for 1 second.
// The name is taken by value because the routine outlives the call. An unknown name leaves the old
// clip on the source, and that one rises again. The last fade is not awaited, so the routine ends
// as that fade begins.
Routine AudioManager::FadeBgmRoutine(float fadeDuration, std::string newBgmName) {
    const float level = MixerOf(AudioType::Bgm).Volume();
    co_await Fade(MixerOf(AudioType::Bgm), AudioMixer::SilentVolume, fadeDuration / 2);
    PlayBgm(newBgmName);
    Fade(MixerOf(AudioType::Bgm), level, fadeDuration / 2);
}

void AudioManager::MuffleBgm(bool muffle) {
    // Does nothing without an instance.
    if (const auto manager = Instance()) manager->bgmReverbFilter->SetEnabled(muffle);
}

void AudioManager::SetVolume(AudioType audioType, float volumeValue) {
    Instance()->MixerOf(audioType).SetVolume(ConvertVolumeValueToVolumeScale(volumeValue));
}

// The clamp keeps the logarithm finite: 0 becomes 0.0001 and gives -80, 0.5 gives about -6, and 1
// gives 0.
float AudioManager::ConvertVolumeValueToVolumeScale(float volumeValue) {
    return 20 * std::log10(std::clamp(volumeValue, QuietestVolumeValue, 1.0F));
}

void AudioManager::PlaySfx(std::string_view audioName, Transform* sourceParent, AudioType audioType, float volumeScale,
                           bool spatialize, float pitch) {
    const auto clip = FindClip(*Instance()->sfxDictionary, audioName);
    if (!clip) return;

    AudioSource& source = Instance()->AddSource(audioType, spatialize && sourceParent, pitch);
    source.Follow(sourceParent);
    PlayOnce(source, clip, volumeScale);
}

void AudioManager::PlaySfx(const Asset<AudioClip>& audioClip, std::optional<Vec3> sourcePosition, AudioType audioType,
                           float volumeScale, bool spatialize, float pitch) {
    AudioSource& source = Instance()->AddSource(audioType, spatialize && sourcePosition, pitch);
    source.GetTransform().SetPosition(sourcePosition.value_or(Vec3(0)));
    PlayOnce(source, audioClip, volumeScale);
}

void AudioManager::PitchTriggerPlaySfx(std::string_view key, std::string_view audioName, Transform* sourceParent,
                                       AudioType audioType, float volumeScale, bool spatialize) {
    const auto* setting = Instance()->pitchMultiplierSettings->GetSettingByKey(key);
    if (!setting) return Log::Error("{} is not in pitchMultiplierSettings", key);

    // The run is kept here because the setting is constant; a key's first trigger creates an empty
    // run. No pitch means that this trigger makes no sound, though the run has still counted it.
    if (const auto pitch = setting->Trigger(Instance()->_pitchRuns[setting->Key], ServerTime::Now()))
        PlaySfx(audioName, sourceParent, audioType, volumeScale, spatialize, *pitch);
}

// Sources stay under the service, so that a sound is not cut off when what made it is hidden or pooled.
AudioSource& AudioManager::AddSource(AudioType audioType, bool isSpatial, float pitch) {
    AudioSource& source = *Pool::Spawn(audioSourcePrefab, &Object()).GetComponent<AudioSource>();
    source.SetMixer(MixerOf(audioType));
    source.SetSpatial(isSpatial && audioType == AudioType::SfxDefault);
    source.SetPitch(pitch);
    // A source from the pool may still follow its last parent, and the overload that takes a
    // position sets none itself.
    source.Follow(nullptr);
    return source;
}

void AudioManager::PlayOnce(AudioSource& source, const Asset<AudioClip>& clip, float volumeScale) {
    source.Play(clip, volumeScale);
    Pool::Despawn(source.Object(), clip->Length());
}

} // namespace velmora
