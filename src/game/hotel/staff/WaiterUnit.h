#pragma once

#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/staff/CarrierUnit.h"

namespace velmora {

class OrderableFacility;
class WaiterRegistry;

/// A worker who brings the restaurant's guests what they have ordered. The registry tells it what to fetch.
class WaiterUnit final : public CarrierUnit {
public:
    enum class WaiterStatus { Refill, MoveToTrashBin, MoveToFacility, Serve, Wait, Return };

    WaiterStatus Status() const { return _status; }
    /// An entry of 0 also counts.
    bool IsWorking() const override { return !_targetItems.empty(); }

    /// How many items of each type it is to bring.
    const ItemCounts& TargetItems() const { return _targetItems; }
    void SetTargets(ItemCounts targets);

    /// The seat that it is walking to or serving.
    const Ref<OrderableFacility>& CurrentTarget() const { return _currentTarget; }
    void CancelCurrentTarget();

private:
    void OnUnlock() override;
    Routine RefillSlotRoutine() override;
    Routine DeliverRoutine() override;
    Routine ReturnRoutine() override;

    WaiterRegistry& Registry() const;
    /// Whether the items that nobody has asked for leave too little room for the targets.
    bool ShouldRemoveItem() const;
    /// A seat that wants something of the stack, and if possible one that no other waiter attends.
    Ref<OrderableFacility> GetTargetFacility() const;
    Routine ServeRoutine(Ref<OrderableFacility> seat);

    WaiterStatus _status = WaiterStatus::Wait;
    Ref<OrderableFacility> _currentTarget;
    ItemCounts _targetItems;

    BOOST_DESCRIBE_CLASS(WaiterUnit, (CarrierUnit), (), (), ())
};

} // namespace velmora
