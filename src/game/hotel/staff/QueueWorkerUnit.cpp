/*
 * Makes the gauge over a queue worker when it is first asked for, and takes it away on request.
 */
#include "game/hotel/staff/QueueWorkerUnit.h"

#include "engine/path/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/hotel/units/MovementController.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDWaitingIndicator.h"

namespace velmora {

VELMORA_COMPONENT(QueueWorkerUnit);

Ref<HUDWaitingIndicator> QueueWorkerUnit::WaitingIndicator() {
    // Without a canvas nothing is stored, so a later call tries again.
    if (!_hudWaitingIndicator && HUDCanvas::Instance()) {
        _hudWaitingIndicator = HUDCanvas::SpawnHud<HUDWaitingIndicator>(hudPlaceHolder->Position());
        _hudWaitingIndicator->SetIconByType(hudIconType);
        _hudWaitingIndicator->SetFill(0);
    }
    return _hudWaitingIndicator;
}

void QueueWorkerUnit::DespawnIndicator() {
    // The field is emptied first, so a second call does nothing and the next WaitingIndicator()
    // makes a new gauge.
    if (const auto indicator = std::exchange(_hudWaitingIndicator, {})) HUDCanvas::DespawnHud(indicator);
}

} // namespace velmora
