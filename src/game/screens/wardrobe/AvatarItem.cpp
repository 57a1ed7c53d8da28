/*
 * Copies a skin's or a costume's row into one common shape, so that the wardrobe need not tell the
 * two tables apart.
 */
#include "game/screens/wardrobe/AvatarItem.h"

#include "game/tables/CostumeTable.h"
#include "game/tables/SkinTable.h"

namespace velmora {

AvatarItem AvatarItem::Of(AvatarType type, std::string_view id) {
    if (type == AvatarType::Skin) {
        const SkinRow& row = SkinTable::Instance().GetDataById(id);
        return {type, row.Id, row.Name, row.UIIconPath, row.ImagePath, row.AvatarObtainType, row.AvatarObtainDetail};
    }
    const CostumeRow& row = CostumeTable::Instance().GetDataByCostumeId(id);
    // Values follow the order of the fields in AvatarItem. A costume's icon path fills both
    // UIIconPath and ImagePath.
    return {
        type, row.CostumeId, row.Name, row.UIIconPath, row.UIIconPath, row.AvatarObtainType, row.AvatarObtainDetail};
}

} // namespace velmora
