#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct CurrencyRow {
    velmora::CurrencyType CurrencyType{};
    std::string Id;
    std::string Name;
    std::string Description;
    /// "{0}" stands for a stage id.
    std::string IconPath;
    std::string ModelPrefabPath;
};
BOOST_DESCRIBE_STRUCT(CurrencyRow, (), (CurrencyType, Id, Name, Description, IconPath, ModelPrefabPath))

/// The names and icons of the currencies.
class CurrencyTable : public DataTable<CurrencyTable, CurrencyRow> {
public:
    const Data& GetDataByCurrencyType(CurrencyType currencyType) const { return At(currencyType); }
};

} // namespace velmora
