#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Asset.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

// The settings assets of the `AudioManager`.
namespace velmora {

class AudioClip;

struct AudioClipsPair {
    std::string AudioKey;
    /// Alternatives.
    std::vector<Asset<AudioClip>> AudioClips;
};
BOOST_DESCRIBE_STRUCT(AudioClipsPair, (), (AudioKey, AudioClips))

/// Clips by the keys that the game asks for.
struct AudioDictionary {
    /// One of the key's alternatives at random; null, with an error logged, for an unknown key.
    Asset<AudioClip> GetAudioClipByName(std::string_view audioName) const;

    std::vector<AudioClipsPair> audioPairs;
};
BOOST_DESCRIBE_STRUCT(AudioDictionary, (), (audioPairs))

/// Makes a sound that is repeated quickly rise in pitch. Times are in seconds.
struct ContinuousSoundMultiplierSetting {
    /// The triggers so far that followed each other closely.
    struct Run {
        int ContinuousCount = 0;
        DateTime LastTriggerTime;
    };

    /// Counts a trigger and gives its pitch; nothing for one that comes too soon to be heard.
    std::optional<float> Trigger(Run& run, DateTime now) const;

    std::string Key;
    float PitchMultiplier = 2;
    float MinSoundInterval = 0.05F;
    float MaxContinuousInterval = 1;
    /// The highest pitch.
    float MaxMultiplier = 4;
};
BOOST_DESCRIBE_STRUCT(ContinuousSoundMultiplierSetting, (),
                      (Key, PitchMultiplier, MinSoundInterval, MaxContinuousInterval, MaxMultiplier))

struct SOPitchMultiplierSettings {
    /// Null for an unknown key.
    const ContinuousSoundMultiplierSetting* GetSettingByKey(std::string_view key) const;

    std::vector<ContinuousSoundMultiplierSetting> pitchMultiplierSettings;
};
BOOST_DESCRIBE_STRUCT(SOPitchMultiplierSettings, (), (pitchMultiplierSettings))

} // namespace velmora
