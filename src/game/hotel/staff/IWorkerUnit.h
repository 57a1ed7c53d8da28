#pragma once

#include "game/foundation/Tag.h"

namespace velmora {

/// The role of a unit that works at facilities: the player and the staff, never a guest.
class IWorkerUnit {
public:
    virtual ~IWorkerUnit() = default;

    /// Multiplies the progress of cleaning and of a reception.
    virtual float WorkSpeed() const = 0;
    virtual const SOUnitCategoryTag& UnitCategory() const = 0;
    virtual void UpdateStats() = 0;
};

} // namespace velmora
