#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct CostumeCollectionRow {
    std::string Id;
    std::string CollectionName;
    /// The staff wear the rest of a complete set.
    bool IsCollectionSet = false;
    UpgradeType PossessionEffectType{};
    float PossessionEffectValue = 0;
    std::string ItemId;
    int DisplayOrder = 0;
};
BOOST_DESCRIBE_STRUCT(CostumeCollectionRow, (),
                      (Id, CollectionName, IsCollectionSet, PossessionEffectType, PossessionEffectValue, ItemId,
                       DisplayOrder))

/// Groups of costumes, with a bonus for owning a whole group.
class CostumeCollectionTable : public DataTable<CostumeCollectionTable, CostumeCollectionRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }

    /// By `DisplayOrder`, ties in file order.
    RowList GetOrderedDatas() const {
        RowList rows = FindAll([](const Data&) { return true; });
        std::ranges::stable_sort(rows, {}, &Data::DisplayOrder);
        return rows;
    }
};

} // namespace velmora
