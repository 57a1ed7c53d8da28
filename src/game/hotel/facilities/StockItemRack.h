#pragma once

#include "engine/scene/Asset.h"
#include "game/foundation/Enums.h"
#include "game/foundation/Timer.h"
#include "game/hotel/facilities/UnitRoutines.h"
#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class CarrySlot;
class InteractableZone;
class Template;

/// An endless source of one type of item. The player takes from it by standing still in its zone, and staff by asking.
class StockItemRack : public StageDrivenBehavior {
public:
    StockItemType ItemType() const;
    InteractableZone& GetInteractableZone() const { return *interactableZone; }

    /// Gives the unit that many items, one after another, while its stack has room.
    virtual RoutineHandle MoveItem(AnimalUnit& unit, int maxAmount);

protected:
    /// An override calls these.
    void OnWake() override;
    void OnStart() override;

    virtual Routine ItemMoveRoutine(Ref<CarrySlot> slot, int maxAmount);

    Asset<Template> itemPrefab;
    Ref<InteractableZone> interactableZone;
    /// What is drawn of the pad.
    Ref<SceneObject> footholdCanvas;

private:
    /// How long the player stands still before a transfer that was broken off goes on.
    static constexpr float RestartDelay = 0.2F;

    void OnEnterZone(AnimalUnit& unit);
    void OnStayZone(AnimalUnit& unit);
    void OnExitZone(AnimalUnit& unit) { _itemMoveRoutines.Remove(unit); }
    void UpdateShown() const { root->SetActive(IsUnlocked()); }

    /// Hidden until the rack is unlocked.
    Ref<SceneObject> root;
    Ref<Transform> sourcePoint;

    UnitRoutines _itemMoveRoutines;
    Timer _timer{RestartDelay};

    BOOST_DESCRIBE_CLASS(StockItemRack, (StageDrivenBehavior), (), (itemPrefab, interactableZone, footholdCanvas),
                         (root, sourcePoint))
};

} // namespace velmora
