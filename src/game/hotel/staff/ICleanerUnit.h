#pragma once

#include "engine/core/Signal.h"
#include "game/hotel/staff/IWorkerUnit.h"

namespace velmora {

/// The role of a unit that cleans. It counts the objects that the unit is cleaning at once.
class ICleanerUnit : public virtual IWorkerUnit {
public:
    int TargetingObjectsCount() const { return _targetingObjectsCount; }

    void AddTargetingObjectsCount() {
        if (++_targetingObjectsCount > 0) OnChangeTargetingObjectCount.Emit(true);
    }
    void RemoveTargetingObjectsCount() {
        if (--_targetingObjectsCount == 0) OnChangeTargetingObjectCount.Emit(false);
    }

    /// True when it starts on an object, false when it has finished with all of them.
    Signal<bool> OnChangeTargetingObjectCount;

private:
    int _targetingObjectsCount = 0;
};

} // namespace velmora
