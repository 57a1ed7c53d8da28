/*
 * Opens the VIP popup once per visit of the player to the pad. The stay event raises a flag that
 * silences later stay events, and leaving the zone or enabling the pad again lowers it.
 */
#include "game/hotel/facilities/VipFoothold.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/units/VipUnit.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/stage/Stage.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(VipFoothold);

void VipFoothold::OnEnable() {
    Foothold::OnEnable();
    _isPopupRoutineStarted = false;
}

void VipFoothold::OnStayInteractableZone(AnimalUnit& unit) {
    Foothold::OnStayInteractableZone(unit);
    // Running or another open popup only puts the opening off, as the flag stays down.
    if (!unit.IsPlayer() || unit.IsRunning() || _isPopupRoutineStarted || PopupManager::IsAnyOpenPopup()) return;
    _isPopupRoutineStarted = true;
    _stage->OpenVipPopup();
}

void VipFoothold::OnExitInteractableZone(AnimalUnit& unit) {
    Foothold::OnExitInteractableZone(unit);
    if (unit.IsPlayer()) _isPopupRoutineStarted = false;
}

} // namespace velmora
