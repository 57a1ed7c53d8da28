#pragma once

#include "engine/core/Routine.h"

#include <typeinfo>
#include <vector>

namespace velmora {

/// Steps the started routines, oldest first. Game code starts routines through `Component::StartRoutine`.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs the routine up to its first wait. Its handle joins `owned` before that, so that the owner can stop it
    /// from within; `ownerType` names it in the log.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned, const std::type_info& ownerType);

    /// Resumes the routines that wait for this moment and whose wait is over.
    void Step(Wait::Moment moment);

private:
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

} // namespace velmora
