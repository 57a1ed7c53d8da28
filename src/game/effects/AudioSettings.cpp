/*
 * Picks clips by key and works out the pitch of quickly repeated sounds; the settings stay
 * constant, and the caller keeps each Run between triggers.
 */
#include "game/effects/AudioSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_ASSET(AudioDictionary);
VELMORA_ASSET(SOPitchMultiplierSettings);

Asset<AudioClip> AudioDictionary::GetAudioClipByName(std::string_view audioName) const {
    const auto pair = std::ranges::find(audioPairs, audioName, &AudioClipsPair::AudioKey);
    if (pair != audioPairs.end()) return Random().Pick(pair->AudioClips);

    Log::Error("Audio {}은 목록에 없습니다", audioName);
    return nullptr;
}

std::optional<float> ContinuousSoundMultiplierSetting::Trigger(Run& run, DateTime now) const {
    // The time is stored even for a trigger that then stays silent, so intervals run from the last
    // trigger, heard or not.
    const DateTime last = std::exchange(run.LastTriggerTime, now);
    run.ContinuousCount = last.AddSeconds(MaxContinuousInterval) <= now ? 0 : run.ContinuousCount + 1;
    if (now < last.AddSeconds(MinSoundInterval)) return std::nullopt;

    // With the defaults, counts 0 and 1 give 1, count 2 gives 2 * ln 2 or about 1.39, and count 8
    // gives 4.16, cut to 4.
    const float pitch = PitchMultiplier * std::log(static_cast<float>(std::max(run.ContinuousCount, 1)));
    return std::max(1.0F, std::min(pitch, MaxMultiplier));
}

const ContinuousSoundMultiplierSetting* SOPitchMultiplierSettings::GetSettingByKey(std::string_view key) const {
    const auto found = std::ranges::find(pitchMultiplierSettings, key, &ContinuousSoundMultiplierSetting::Key);
    return found == pitchMultiplierSettings.end() ? nullptr : &*found;
}

} // namespace velmora
