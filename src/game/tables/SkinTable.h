/*
 * Lists the cat's coats with their pictures, their possession effect and the way they are
 * obtained.
 */
#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct SkinRow {
    std::string Id;
    std::string Name;
    velmora::AnimalType AnimalType{};
    // The name makes the row satisfy `IUIIconPath`; a renamed field would drop out of that
    // concept.
    std::string UIIconPath;
    std::string ImagePath;
    std::string SpriteAssetPath;
    UpgradeType PossessionEffectType{};
    float PossessionEffectValue = 0;
    // Together with `AvatarObtainDetail` this satisfies `IObtainableAvatar`.
    velmora::AvatarObtainType AvatarObtainType{};
    std::string AvatarObtainDetail;
};
BOOST_DESCRIBE_STRUCT(SkinRow, (),
                      (Id, Name, AnimalType, UIIconPath, ImagePath, SpriteAssetPath, PossessionEffectType,
                       PossessionEffectValue, AvatarObtainType, AvatarObtainDetail))

/// The coats of the player's cat.
class SkinTable : public DataTable<SkinTable, SkinRow> {
public:
    const Data& GetDataById(std::string_view id) const { return At(id); }
};

} // namespace velmora
