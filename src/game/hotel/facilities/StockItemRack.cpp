/*
 * Hands out items made from one prefab, one after another, to a unit's carry slot. Entering the
 * zone starts ItemMoveRoutine and files its handle under the unit; running or leaving removes the
 * entry, which stops the transfer. When the player stands still again, OnStayZone runs the timer
 * down and starts anew.
 */
#include "game/hotel/facilities/StockItemRack.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/units/AnimalUnit.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/StockItem.h"

#include <limits>

namespace velmora {
namespace {

constexpr float PauseBeforeGiving = 0.1F;

} // namespace

VELMORA_COMPONENT(StockItemRack);

StockItemType StockItemRack::ItemType() const {
    return ItemHandling::Prototype(itemPrefab).GetStockItemType();
}

void StockItemRack::OnWake() {
    interactableZone->OnEnterZone.Connect(*this, &StockItemRack::OnEnterZone);
    interactableZone->OnStayZone.Connect(*this, &StockItemRack::OnStayZone);
    interactableZone->OnExitZone.Connect(*this, &StockItemRack::OnExitZone);
}

void StockItemRack::OnStart() {
    UpdateShown();
    if (unlockConditionBehaviour) unlockConditionBehaviour->OnUnlock.Connect(*this, &StockItemRack::UpdateShown);
}

RoutineHandle StockItemRack::MoveItem(AnimalUnit& unit, int maxAmount) {
    RoutineHandle routine = StartRoutine(ItemMoveRoutine(unit.GetCarrySlot(), maxAmount));
    _itemMoveRoutines.Set(unit, routine);
    return routine;
}

Routine StockItemRack::ItemMoveRoutine(Ref<CarrySlot> slot, int maxAmount) {
    co_await WaitForSeconds(PauseBeforeGiving);
    // Room is checked again before each item, so a request for 3 with two places free gives 2.
    for (int given = 0; given < maxAmount && slot->EmptySlotCount() > 0; ++given)
        co_await ItemHandling::Give(itemPrefab, *sourcePoint, *slot);
}

void StockItemRack::OnEnterZone(AnimalUnit& unit) {
    if (!unit.IsPlayer()) return;

    _timer.ResetTime();
    // The qualified name bypasses virtual dispatch, so an override of MoveItem is not called from
    // here. The huge amount leaves the room in the slot as the only limit.
    StockItemRack::MoveItem(unit, std::numeric_limits<int>::max());
}

void StockItemRack::OnStayZone(AnimalUnit& unit) {
    if (!unit.IsPlayer()) return;
    if (unit.IsRunning()) return OnExitZone(unit);
    // A finished transfer keeps its entry, so a player who stays put is not served again before
    // running or leaving.
    if (_itemMoveRoutines.Has(unit)) return;

    _timer.Update(Time::FixedDelta);
    if (_timer.IsTimeOut()) OnEnterZone(unit);
}

} // namespace velmora
