/*
 * Waits one frame after being enabled, then sets the model's working and angry flags; disabling it
 * sooner stops the routine before either is set.
 */
#include "game/hotel/units/AnimalUnitWorkAnimationPlayer.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"

namespace velmora {

VELMORA_COMPONENT(AnimalUnitWorkAnimationPlayer);

Routine AnimalUnitWorkAnimationPlayer::StartWorkingRoutine() {
    co_await NextFrame();
    const Ref<AnimalModel> model = GetComponent<AnimalModel>();
    model->SetIsWorking(true);
    model->SetIsAngry(true);
}

} // namespace velmora
