#pragma once

#include "engine/core/Signal.h"
#include "game/hotel/staff/CarrierUnit.h"

namespace velmora {

class StockFacility;

/// A worker who restocks the facilities that the porters' controller gives it.
class PorterUnit final : public CarrierUnit {
public:
    bool IsWorking() const override { return !_targetFacilities.empty(); }

    /// In the order in which they were given.
    const std::vector<Ref<StockFacility>>& TargetFacilities() const { return _targetFacilities; }
    bool HasTarget(const StockFacility& facility) const;
    void AddTarget(StockFacility& facility);
    /// Also stops a walk to it.
    void RemoveTarget(StockFacility& facility);

    /// Raised by every `RemoveTarget`.
    Signal<PorterUnit&> OnRemove;

private:
    Routine RefillSlotRoutine() override;
    Routine DeliverRoutine() override;

    void DropTargetsThatLackNothing();
    Ref<StockFacility> FindTargetForStack() const;

    std::vector<Ref<StockFacility>> _targetFacilities;
    Ref<StockFacility> _currentTarget;

    BOOST_DESCRIBE_CLASS(PorterUnit, (CarrierUnit), (), (), ())
};

} // namespace velmora
