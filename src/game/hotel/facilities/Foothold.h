#pragma once

#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class AnimalUnit;
class InteractableZone;

/// A pad on the floor. It only shows that the player stands on it: its owner listens to the same zone and does the
/// work.
class Foothold : public StageDrivenBehavior {
public:
    InteractableZone& GetInteractableZone() const { return *interactableZone; }
    /// The object that holds all that is drawn of the pad.
    Transform& GetCanvas() const { return *canvas; }
    bool CanInteraction() const;

    void ShowScaleUpAnimation();
    void ShowScaleDownAnimation();

    /// Switches the zone off and shrinks the pad away for good.
    Routine CoDisableInteractionProcess(float duration);

protected:
    /// These make the pad swell under the player.
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnStayInteractableZone(AnimalUnit& unit);
    virtual void OnExitInteractableZone(AnimalUnit& unit);

    Ref<InteractableZone> interactableZone;
    Ref<Transform> canvas;

private:
    bool _isSwollen = false;

    BOOST_DESCRIBE_CLASS(Foothold, (StageDrivenBehavior), (), (interactableZone, canvas), ())
};

/// Marks where the player does a worker's job.
class WorkFoothold final : public Foothold {
    BOOST_DESCRIBE_CLASS(WorkFoothold, (Foothold), (), (), ())
};

/// Marks where items are handed over.
class StockItemFoothold final : public Foothold {
    BOOST_DESCRIBE_CLASS(StockItemFoothold, (Foothold), (), (), ())
};

} // namespace velmora
