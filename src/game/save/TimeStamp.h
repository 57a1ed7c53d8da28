#pragma once

#include <cstdint>

namespace velmora {

/// A moment of the server clock as the save keeps it, in ticks; 0 is never. A load takes one that lies outside the
/// calendar, or after the server's now, as now (`UserData::MendTimeStamps`), so that whatever reads it can make a date
/// of it and grants nothing for the time in between.
struct TimeStamp {
    std::int64_t Ticks = 0;
};

} // namespace velmora
