/*
 * Holds the costume rows, keyed by costume id, with the effects of owning and of wearing each one.
 * Rows can be fetched singly by id or together by collection.
 */
#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct CostumeRow {
    /// Also its name in the costume parts table.
    std::string CostumeId;
    std::string Name;
    std::string CostumeCollection;
    UpgradeType PossessionEffectType{};
    std::string UIIconPath;
    float PossessionEffectValue = 0;
    UpgradeType EquipEffectType{};
    float EquipEffectValue = 0;
    velmora::AvatarObtainType AvatarObtainType{};
    std::string AvatarObtainDetail;
};
BOOST_DESCRIBE_STRUCT(CostumeRow, (),
                      (CostumeId, Name, CostumeCollection, PossessionEffectType, UIIconPath, PossessionEffectValue,
                       EquipEffectType, EquipEffectValue, AvatarObtainType, AvatarObtainDetail))

/// The costumes of the player's cat.
class CostumeTable : public DataTable<CostumeTable, CostumeRow> {
public:
    const Data& GetDataByCostumeId(std::string_view costumeId) const { return At(costumeId); }

    // Gives matches in file order, or an empty list when none match. The pointers lead into the
    // table's own rows, so they end when Install replaces the table.
    RowList GetDatasByCollectionId(std::string_view collectionId) const {
        return FindAll([&](const Data& row) { return row.CostumeCollection == collectionId; });
    }
};

} // namespace velmora
