/*
 * Turns a pad's table row into an icon address, a translated name and a text for the log. The type
 * of the pad decides first: areas and stages get fixed icons and names, while rooms and units are
 * looked up by stage and foothold id and worded by level. Level 1 reads as something new, a higher
 * level as an improvement. The room and unit lookups may find nothing, and the helpers that take
 * their pointers answer for null too.
 */
#include "game/hotel/money/FootholdLabel.h"

#include "game/foundation/Consts.h"
#include "game/foundation/Translation.h"
#include "game/tables/AreaTable.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/RoomTable.h"
#include "game/tables/UnitTable.h"

namespace velmora {

namespace {

const RoomRow* RoomOf(const FootholdRow& foothold) {
    return RoomTable::Instance().GetUnlockableDataByFootholdId(foothold.StageId, foothold.FootholdId);
}

const UnitRow* UnitOf(const FootholdRow& foothold) {
    return UnitTable::Instance().GetUnlockableDataByFootholdId(foothold.StageId, foothold.FootholdId);
}

/// A facility room grows by one more facility, where a guest room gets a new look.
bool IsAddition(const RoomRow& room) {
    // A toilet of level 2 is an addition; a guest room of level 2 is not, nor is anything of level
    // 1.
    return room.Level > 1 && room.RoomCategory != Consts::GuestRoomCategory;
}

// The category is tested before the level, so a toilet keeps its icon at every level. Only
// categories not named here show the new or the level-up icon.
std::string RoomIcon(const RoomRow* room) {
    if (!room) return {};
    const std::string& category = room->RoomCategory;
    if (category == "Toilet") return "UIAtlas[icon_toilet]";
    if (category == "FishingSpot") return "UIAtlas[icon_fishing_spot]";
    if (category == "Takoyaki" || category == "Restaurant") return "UIAtlas[icon_restaurant]";
    if (category == "VendingMachine") return "UIAtlas[icon_soda]";
    return room->Level == 1 ? "UIAtlas[icon_new_room]" : "UIAtlas[icon_levelup_room]";
}

// At level 3 a guest room is named as a level-up to 3, but a restaurant as an addition.
std::string RoomName(const RoomRow* room) {
    if (!room) return {};
    if (IsAddition(*room)) return Translation::GetText("Addition");
    if (room->Level == 1) return Translation::GetFormat("Foothold_NewRoom", Translation::GetText(room->RoomCategory));
    return Translation::GetFormat("Foothold_LevelUpRoom", room->Level);
}

std::string UnitName(const UnitRow* unit) {
    // Unlike a missing room, a missing unit still gets the level-up text, with blanks for its
    // category and level.
    if (!unit) return Translation::GetFormat("Foothold_LevelUpUnit", "", "");
    const std::string category = Translation::GetText(unit->UnitCategory);
    if (unit->Level == 1) return Translation::GetFormat("Foothold_NewUnit", category);
    return Translation::GetFormat("Foothold_LevelUpUnit", category, unit->Level);
}

} // namespace

const FootholdRow& FootholdLabel::RowOf(std::string_view stageId, std::string_view footholdId) {
    const FootholdRow* row = FootholdTable::Instance().GetDataByStageIdAndFootholdId(stageId, footholdId);
    if (!row) throw std::runtime_error(fmt::format("{} of {} has no table row", footholdId, stageId));
    // This is the table's own row, not a copy, so a caller may hold the reference only as long as
    // the table keeps the row.
    return *row;
}

std::string FootholdLabel::IconAddress(const FootholdRow& foothold) {
    switch (foothold.FootholdType) {
    case FootholdType::Room: return RoomIcon(RoomOf(foothold));
    case FootholdType::Area: return "UIAtlas[icon_expand]";
    case FootholdType::Stage: return "UIAtlas[icon_hotel_building]";
    // Units are handled after the switch, which gives every path a return value.
    case FootholdType::Unit: break;
    }
    const UnitRow* unit = UnitOf(foothold);
    // A missing unit falls to the level-up icon.
    return unit && unit->Level == 1 ? "UIAtlas[icon_new_unit]" : "UIAtlas[icon_levelup_unit]";
}

std::string FootholdLabel::Name(const FootholdRow& foothold) {
    switch (foothold.FootholdType) {
    case FootholdType::Room: return RoomName(RoomOf(foothold));
    case FootholdType::Area: return Translation::GetText("Foothold_NewArea");
    case FootholdType::Stage: return Translation::GetText("Foothold_NewStage");
    case FootholdType::Unit: break;
    }
    return UnitName(UnitOf(foothold));
}

// Rooms and units are told apart by which lookup succeeds, not by the type. A guest room with id
// R1 and level 2 gives "R1[2]"; a pad linked to neither gives an empty string.
std::string FootholdLabel::Describe(const FootholdRow& foothold) {
    if (foothold.FootholdType == FootholdType::Stage) return "New Stage";
    if (foothold.FootholdType == FootholdType::Area) return AreaTable::Instance().GetDataById(foothold.LinkedId).AreaId;
    if (const RoomRow* room = RoomOf(foothold))
        return IsAddition(*room) ? "Addition" : Format("{0}[{1}]", room->RoomId, room->Level);
    const UnitRow* unit = UnitOf(foothold);
    return unit ? Format("{0}[{1}]", unit->UnitId, unit->Level) : "";
}

} // namespace velmora
