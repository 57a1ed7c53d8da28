/*
 * Describes ad placements and finds them by their own id or by a platform's ad unit id. Init joins
 * the two unit ids of a row while the table loads, so the second lookup can match against the
 * joined value.
 */
#pragma once

#include "game/foundation/CrossPlatformId.h"
#include "game/tables/DataTable.h"

namespace velmora {

struct AdsRow {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string AndroidUnitId;
    std::string IOSUnitId;
    velmora::PriceType PriceType{};
    /// The gems that skip the ad.
    int Price = 0;
    bool Preload = false;

    // Left out of the description below because Init derives it, so it isn't a column.
    CrossPlatformId CrossPlatformAdUnitId;

    void Init() { CrossPlatformAdUnitId = {AndroidUnitId, IOSUnitId}; }
};
BOOST_DESCRIBE_STRUCT(AdsRow, (), (Id, Name, Description, AndroidUnitId, IOSUnitId, PriceType, Price, Preload))

/// The placements of rewarded ads.
class AdsTable : public DataTable<AdsTable, AdsRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    const Data* GetByCrossPlatformAdUnitId(std::string_view adUnitId) const {
        return FindFirst([&](const Data& row) { return row.CrossPlatformAdUnitId.Matches(adUnitId); });
    }
};

} // namespace velmora
