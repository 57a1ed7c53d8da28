/*
 * Keeps at most one routine per unit, matched by address, because Set removes the unit's old entry
 * before it adds the new one.
 */
#include "game/hotel/facilities/UnitRoutines.h"

#include "game/hotel/units/AnimalUnit.h"

#include <algorithm>

namespace velmora {

void UnitRoutines::Set(const AnimalUnit& unit, RoutineHandle routine) {
    Remove(unit);
    _entries.push_back({unit, std::move(routine)});
}

void UnitRoutines::Remove(const AnimalUnit& unit) {
    const auto entry = Find(unit);
    if (entry == _entries.end()) return;

    // Copied out first, because erasing invalidates the iterator that the handle is reached
    // through.
    const RoutineHandle routine = entry->routine;
    _entries.erase(entry);
    routine.Stop();
}

std::vector<UnitRoutines::Entry>::const_iterator UnitRoutines::Find(const AnimalUnit& unit) const {
    return std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.unit == &unit; });
}

} // namespace velmora
