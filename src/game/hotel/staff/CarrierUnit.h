#pragma once

#include "game/foundation/Enums.h"
#include "game/hotel/staff/WorkerUnit.h"

namespace velmora {

class StockItemRack;
class StockItemTrashBin;

/// A worker who goes in rounds while it has work: to the racks, to wherever the items are wanted, and home again.
class CarrierUnit : public WorkerUnit {
public:
    virtual bool IsWorking() const = 0;
    CarrySlot& Stack() const;

protected:
    virtual Routine RefillSlotRoutine() = 0;
    virtual Routine DeliverRoutine() = 0;
    virtual Routine ReturnRoutine();

    /// New work turns the worker round when it is on its way home.
    void CancelReturningRoutine();

    /// Walks to the bin, and stands there until there is room enough or nothing is left.
    Routine DiscardRoutine(Ref<StockItemTrashBin> bin, std::function<bool()> lacksRoom);
    /// Stands at the rack until it carries that many of its items, or its stack is full.
    Routine TakeFromRackRoutine(Ref<StockItemRack> rack, int amount);

private:
    Routine WorkRoutine() final;

    bool _isReturning = false;

    BOOST_DESCRIBE_CLASS(CarrierUnit, (WorkerUnit), (), (), ())
};

} // namespace velmora
