#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct StockItemRow {
    velmora::StockItemType StockItemType{};
    std::string Name;
    std::string IconPath;
    std::string UIIconPath;
};
BOOST_DESCRIBE_STRUCT(StockItemRow, (), (StockItemType, Name, IconPath, UIIconPath))

/// The goods that are carried, stocked and served.
class StockItemTable : public DataTable<StockItemTable, StockItemRow> {
public:
    const Data& GetDataByStockItemType(StockItemType stockItemType) const { return At(stockItemType); }
};

} // namespace velmora
