#pragma once

#include "game/hotel/facilities/UnitRoutines.h"
#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class CarrySlot;
class InteractableZone;
class StockItemFoothold;

/// Takes everything, from the top down, off a carrier who stands still on its pad.
class StockItemTrashBin final : public StageDrivenBehavior {
public:
    InteractableZone& GetInteractableZone() const;

    /// Ignored until the unit's last visit has been ended. Standing on the pad and moving call these.
    void BeginEmptying(AnimalUnit& unit);
    void EndEmptying(AnimalUnit& unit) { _itemRemoveRoutines.Remove(unit); }

private:
    void OnWake() override;
    void OnStart() override;

    void OnStayZone(AnimalUnit& unit);
    void UpdateShown() const { root->SetActive(IsUnlocked()); }
    Routine ItemRemoveRoutine(Ref<CarrySlot> slot);

    /// Hidden until the bin is unlocked.
    Ref<SceneObject> root;
    Ref<Transform> model;
    Ref<StockItemFoothold> stockItemFoothold;

    UnitRoutines _itemRemoveRoutines;

    BOOST_DESCRIBE_CLASS(StockItemTrashBin, (StageDrivenBehavior), (), (), (root, model, stockItemFoothold))
};

} // namespace velmora
