/*
 * Empties the carry slot of a unit that stands still on the pad. The zone's stay event starts
 * ItemRemoveRoutine, and running or leaving stops it through EndEmptying. The routine pops one
 * item per round and passes it to Swallow, together with the sound and the bounce of the bin.
 */
#include "game/hotel/facilities/StockItemTrashBin.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AudioManager.h"
#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/units/AnimalUnit.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/StockItem.h"

namespace velmora {
namespace {

constexpr float PauseOnArrival = 0.1F;
constexpr float PauseBeforeItem = 0.3F;
constexpr float PauseAfterItem = 0.4F;
constexpr float BounceScale = 0.97F;

} // namespace

VELMORA_COMPONENT(StockItemTrashBin);

InteractableZone& StockItemTrashBin::GetInteractableZone() const {
    return stockItemFoothold->GetInteractableZone();
}

void StockItemTrashBin::OnWake() {
    // Starting from the stay event lets a unit that runs onto the pad begin as soon as it slows
    // down there.
    GetInteractableZone().OnStayZone.Connect(*this, &StockItemTrashBin::OnStayZone);
    GetInteractableZone().OnExitZone.Connect(*this, &StockItemTrashBin::EndEmptying);
}

void StockItemTrashBin::OnStart() {
    UpdateShown();
    if (unlockConditionBehaviour) unlockConditionBehaviour->OnUnlock.Connect(*this, &StockItemTrashBin::UpdateShown);
}

void StockItemTrashBin::OnStayZone(AnimalUnit& unit) {
    if (unit.IsRunning())
        EndEmptying(unit);
    else
        BeginEmptying(unit);
}

void StockItemTrashBin::BeginEmptying(AnimalUnit& unit) {
    if (ItemHandling::IsCarrier(unit) && !_itemRemoveRoutines.Has(unit))
        _itemRemoveRoutines.Set(unit, StartRoutine(ItemRemoveRoutine(unit.GetCarrySlot())));
}

Routine StockItemTrashBin::ItemRemoveRoutine(Ref<CarrySlot> slot) {
    // The first item goes after 0.1 + 0.3 = 0.4 seconds, and each further one 0.4 + 0.3 = 0.7
    // seconds after the one before.
    co_await WaitForSeconds(PauseOnArrival);
    while (slot->StockAmount() > 0) {
        co_await WaitForSeconds(PauseBeforeItem);

        // Read before the pop, while the item to be thrown away is still the top one.
        const Vec3 from = slot->TopTransform().Position();
        const Ref<StockItem> item = slot->PopItemOrNull();
        // The amount was checked before the pause, and the slot may have been emptied since.
        if (!item) co_return;

        ItemHandling::Swallow(*this, *slot, *item, from, GetTransform(), [this] {
            AudioManager::PlaySfx("Puff_1", &GetTransform());
            ItemHandling::Bounce(*model, BounceScale);
        });
        co_await WaitForSeconds(PauseAfterItem);
    }
}

} // namespace velmora
