#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct CostumePartsRow {
    std::string CostumeName;
    std::string Tail;
    std::string Costume_Tail;
    std::string Costume_BodyBack;
    std::string Body;
    std::string Leg_L;
    std::string Leg_R;
    std::string Costume_Leg_L;
    std::string Costume_Leg_R;
    std::string Costume_Body;
    std::string Costume_HatBack;
    std::string Head;
    std::string Ear_L;
    std::string Ear_R;
    std::string Costume_Hat;
    std::string Costume_FaceMask;
    std::string Costume_Mask;
    std::string Arm_L;
    std::string Costume_Arm_L;
    std::string Arm_R;
    std::string Costume_Arm_R;
    std::string Tool;
};
BOOST_DESCRIBE_STRUCT(CostumePartsRow, (),
                      (CostumeName, Tail, Costume_Tail, Costume_BodyBack, Body, Leg_L, Leg_R, Costume_Leg_L,
                       Costume_Leg_R, Costume_Body, Costume_HatBack, Head, Ear_L, Ear_R, Costume_Hat, Costume_FaceMask,
                       Costume_Mask, Arm_L, Costume_Arm_L, Arm_R, Costume_Arm_R, Tool))

/// The sprite that each costume puts on each part of a cat.
class CostumePartsTable : public DataTable<CostumePartsTable, CostumePartsRow> {
public:
    const Data& GetDataByCostumeName(std::string_view costumeName) const { return At(costumeName); }

    /// A sprite of the in-game atlas, "None" for a hidden part, or empty for a part that the costume leaves alone.
    /// Throws for an unknown costume, unless the part has no column.
    std::string GetPartSpriteNameByCostumeNameAndPart(std::string_view costumeName, UnitCostumePart part) const;
};

} // namespace velmora
