#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace velmora {

class AnimalUnit;

/// The routine that a rack, a bin or a pad has started for each unit in its zone. An entry outlasts its routine, which
/// is how a unit that keeps standing there is served only once.
class UnitRoutines {
public:
    bool Has(const AnimalUnit& unit) const { return _entries.end() != Find(unit); }
    bool IsRunning(const AnimalUnit& unit) const { return Has(unit) && Find(unit)->routine.IsRunning(); }

    /// Stops the unit's earlier routine.
    void Set(const AnimalUnit& unit, RoutineHandle routine);
    /// Stops the unit's routine and forgets it.
    void Remove(const AnimalUnit& unit);

private:
    struct Entry {
        Ref<const AnimalUnit> unit;
        RoutineHandle routine;
    };

    std::vector<Entry>::const_iterator Find(const AnimalUnit& unit) const;

    std::vector<Entry> _entries;
};

} // namespace velmora
