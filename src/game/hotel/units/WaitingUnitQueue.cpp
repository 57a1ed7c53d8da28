/*
 * Keeps guests in order of arrival and walks each to the place that has its index. The guests and
 * their walks lie in two parallel vectors, which must grow and shrink together. Each change of the
 * line sends everyone on again: when the head leaves, the guest at place 2 walks to place 1.
 */
#include "game/hotel/units/WaitingUnitQueue.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/hotel/units/GuestUnit.h"

namespace velmora {

VELMORA_COMPONENT(WaitingUnitQueue);

namespace {

constexpr float HeadDistance = 0.5F;

} // namespace

bool WaitingUnitQueue::IsWaitingUnit() const {
    return !IsEmpty() &&
           glm::distance(PickUnit()->GetTransform().Position2D(), placeHolders.front()->Position2D()) < HeadDistance;
}

void WaitingUnitQueue::EnqueueUnit(GuestUnit& guest) {
    if (IsFull()) return;
    _units.emplace_back(guest);
    _moveRoutines.emplace_back();
    WalkEveryoneToTheirPlace();
}

Ref<GuestUnit> WaitingUnitQueue::DequeueUnit() {
    if (IsEmpty()) return {};
    Ref<GuestUnit> guest = _units.front();
    _units.erase(_units.begin());
    _moveRoutines.erase(_moveRoutines.begin());
    WalkEveryoneToTheirPlace();
    return guest;
}

Ref<Transform> WaitingUnitQueue::TryGetPlaceHolder(int index) const {
    return index >= 0 && index < MaxCount() ? placeHolders[index] : nullptr;
}

void WaitingUnitQueue::WalkEveryoneToTheirPlace() {
    for (std::size_t i = 0; i < _units.size(); ++i) {
        // The earlier walk is stopped first, or two routines would steer the same guest to
        // different places.
        _moveRoutines[i].Stop();
        _moveRoutines[i] = StartRoutine(_units[i]->OwnedMoveToTargetRoutine(placeHolders[i]));
    }
}

} // namespace velmora
