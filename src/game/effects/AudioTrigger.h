#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

namespace velmora {

class AudioClip;

/// Plays a clip each time its object is shown.
class AudioTrigger : public Component {
private:
    void OnEnable() override { StartRoutine(PlayRoutine()); }

    Routine PlayRoutine();

    Asset<AudioClip> audioClip;
    AudioType audioType = AudioType::SfxDefault;

    BOOST_DESCRIBE_CLASS(AudioTrigger, (Component), (), (), (audioClip, audioType))
};

} // namespace velmora
