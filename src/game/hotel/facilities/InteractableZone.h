#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"

namespace velmora {

class AnimalUnit;

/// Announces the units that enter, stay in and leave the trigger on its object. Guests have no collider, so they are
/// never announced. While it is switched off it announces only those that leave.
class InteractableZone final : public Component, public TriggerListener {
public:
    Signal<AnimalUnit&> OnEnterZone;
    /// On every fixed step.
    Signal<AnimalUnit&> OnStayZone;
    Signal<AnimalUnit&> OnExitZone;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    BOOST_DESCRIBE_CLASS(InteractableZone, (Component), (), (), ())
};

} // namespace velmora
