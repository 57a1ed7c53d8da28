#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace velmora {

class GuestUnit;

/// Something that a guest uses for a while.
class IFacility {
public:
    virtual ~IFacility() = default;

    /// Runs once the guest has arrived, and ends by sending the guest on.
    virtual Routine UseFacilityRoutine(Ref<GuestUnit> guestUnit) = 0;
};

} // namespace velmora
