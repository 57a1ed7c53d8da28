#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct BuffRow {
    std::string Id;
    velmora::BuffType BuffType{};
    std::string IconPath;
    /// A speed multiplier, or a number of hours.
    float BuffAmount = 0;
    double DurationSec = 0;
    velmora::TimeType TimeType{};
};
BOOST_DESCRIBE_STRUCT(BuffRow, (), (Id, BuffType, IconPath, BuffAmount, DurationSec, TimeType))

/// Timed boosts, and cash paid in hours of idle earnings.
class BuffTable : public DataTable<BuffTable, BuffRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }
};

} // namespace velmora
