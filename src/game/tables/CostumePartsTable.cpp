/*
 * Uses a part's enum name to pick the column of that name, then reads it from the costume's row.
 */
#include "game/tables/CostumePartsTable.h"

namespace velmora {

std::string CostumePartsTable::GetPartSpriteNameByCostumeNameAndPart(std::string_view costumeName,
                                                                     UnitCostumePart part) const {
    const auto column = TextColumnNamed<Data>(boost::describe::enum_to_string(part, ""));
    return column ? At(costumeName).*column : std::string();
}

} // namespace velmora
