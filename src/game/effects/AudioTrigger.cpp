#include "game/effects/AudioTrigger.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AudioManager.h"

namespace velmora {

VELMORA_COMPONENT(AudioTrigger);

Routine AudioTrigger::PlayRoutine() {
    // An object is often put in its place just after it is shown.
    co_await NextFrame();
    if (audioClip) AudioManager::PlaySfx(audioClip, GetTransform().Position(), audioType);
}

} // namespace velmora
