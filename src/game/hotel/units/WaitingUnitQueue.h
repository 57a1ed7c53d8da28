#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class GuestUnit;

/// A line of guests standing on fixed places; place 0 is the head. The walks to the places are the line's own
/// routines, so a line whose object is switched off leaves its guests standing.
class WaitingUnitQueue final : public Component {
public:
    bool IsEmpty() const { return _units.empty(); }
    bool IsFull() const { return _units.size() >= placeHolders.size(); }
    int MaxCount() const { return static_cast<int>(placeHolders.size()); }
    int WaitingUnitCount() const { return static_cast<int>(_units.size()); }
    /// From the head back.
    const std::vector<Ref<GuestUnit>>& Units() const { return _units; }
    /// True when the first guest stands at the head of the line, or is nearly there.
    bool IsWaitingUnit() const;

    /// Ignored when the line is full.
    void EnqueueUnit(GuestUnit& guest);
    /// The first guest, who stays in line. Empty when nobody waits.
    Ref<GuestUnit> PickUnit() const { return IsEmpty() ? nullptr : _units.front(); }
    /// The first guest, whom the caller sends on. Empty when nobody waits. Its walk to the head goes on.
    Ref<GuestUnit> DequeueUnit();

    /// Empty when there is no such place.
    Ref<Transform> TryGetPlaceHolder(int index) const;

private:
    void WalkEveryoneToTheirPlace();

    std::vector<Ref<Transform>> placeHolders;

    std::vector<Ref<GuestUnit>> _units;
    /// The walk of each guest to its place, by the guest's place in `_units`.
    std::vector<RoutineHandle> _moveRoutines;

    BOOST_DESCRIBE_CLASS(WaitingUnitQueue, (Component), (), (), (placeHolders))
};

} // namespace velmora
