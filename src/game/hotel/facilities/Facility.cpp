/*
 * Supplies the defaults of a facility: a use that just waits a frame, and sounds played at its
 * transform.
 */
#include "game/hotel/facilities/Facility.h"

#include "game/effects/AudioManager.h"

namespace velmora {

Routine Facility::AnimateOnUseRoutine(Ref<GuestUnit> /*guest*/) {
    co_await NextFrame();
}

void Facility::PlaySound(std::string_view name) const {
    AudioManager::PlaySfx(name, &GetTransform());
}

} // namespace velmora
