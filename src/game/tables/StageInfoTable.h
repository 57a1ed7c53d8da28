#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct StageInfoRow {
    std::string Id;
    std::string StageName;
    std::int64_t MaxIdleEarnings = 0;
    std::string IconPath;
    std::string MinimalIconPath;
    /// The template of the hotel's button on the world map.
    std::string StagePopupPrefabPath;
};
BOOST_DESCRIBE_STRUCT(StageInfoRow, (),
                      (Id, StageName, MaxIdleEarnings, IconPath, MinimalIconPath, StagePopupPrefabPath))

/// The hotels, in the order in which they are played.
class StageInfoTable : public DataTable<StageInfoTable, StageInfoRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }
};

} // namespace velmora
