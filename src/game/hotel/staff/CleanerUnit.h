#pragma once

#include "game/hotel/staff/ICleanerUnit.h"
#include "game/hotel/staff/WorkerUnit.h"

namespace velmora {

class CleanableObject;
class ICleanableRoom;

/// A worker who keeps rooms clean, one room after the other: the guest rooms of its area, or the rooms that it is
/// given when its area is the common one.
class CleanerUnit final : public WorkerUnit, public ICleanerUnit {
public:
    /// Makes these the rooms in its charge. May be called before it is hired.
    void Init(const std::vector<Ref<ICleanableRoom>>& rooms);
    /// Ignored for a room that it has already.
    void AddRoomInCharge(ICleanableRoom& room);
    const std::vector<Ref<ICleanableRoom>>& RoomsInCharge() const { return _rooms; }

    bool IsWorking() const { return static_cast<bool>(_targetObject); }
    /// What it is cleaning or walking to.
    const Ref<CleanableObject>& TargetObject() const { return _targetObject; }

private:
    void OnWake() override;
    void OnUnlock() override;
    Routine WorkRoutine() override;

    Routine CleanTargetRoutine();
    void CheckTarget(ICleanableRoom& room, bool isDirty);
    /// Finishes the present room first, and then takes the others in turn.
    void ChooseNextTarget();
    bool TryTarget(ICleanableRoom& room);

    SOTag areaId;

    std::vector<Ref<ICleanableRoom>> _rooms;
    Ref<CleanableObject> _targetObject;
    Ref<ICleanableRoom> _targetRoom;

    BOOST_DESCRIBE_CLASS(CleanerUnit, (WorkerUnit), (), (), (areaId))
};

} // namespace velmora
