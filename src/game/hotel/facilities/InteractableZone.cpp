/*
 * Turns the trigger callbacks of a collider into signals about units, and passes over colliders
 * that carry none.
 */
#include "game/hotel/facilities/InteractableZone.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/hotel/units/AnimalUnit.h"

namespace velmora {

VELMORA_COMPONENT(InteractableZone);

void InteractableZone::OnTriggerEnter(Collider& other) {
    if (const Ref<AnimalUnit> unit = other.Carried<AnimalUnit>(); unit && IsEnabled()) OnEnterZone.Emit(*unit);
}

void InteractableZone::OnTriggerStay(Collider& other) {
    if (const Ref<AnimalUnit> unit = other.Carried<AnimalUnit>(); unit && IsEnabled()) OnStayZone.Emit(*unit);
}

void InteractableZone::OnTriggerExit(Collider& other) {
    // Skips the IsEnabled check on purpose: a listener that began something for a unit must still
    // hear that it left.
    if (const Ref<AnimalUnit> unit = other.Carried<AnimalUnit>()) OnExitZone.Emit(*unit);
}

} // namespace velmora
