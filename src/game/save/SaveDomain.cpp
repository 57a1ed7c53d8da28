/*
 * Answers whether an id has a row in the table that keys a map of the save. Stages, skins,
 * costumes, daily missions and shop products are looked up by id alone; the other tables need the
 * stage as well, and a stock facility is judged by its room.
 */
#include "game/save/SaveDomain.h"

#include "game/tables/AreaTable.h"
#include "game/tables/CostumeTable.h"
#include "game/tables/DailyMissionTable.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/IdleEarningsUpgradeTable.h"
#include "game/tables/RoomTable.h"
#include "game/tables/ShopTable.h"
#include "game/tables/SkinTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/tables/UnitTable.h"

namespace velmora {
namespace {

/// The room of a stock facility's id, which `UserStageData::GetStockFacilityStateDataId` makes.
std::string_view RoomOfStockFacility(std::string_view id) {
    const auto end = id.rfind("_Facility_");
    // The last marker is the one that counts, so "Bar_Facility_2" gives "Bar". The view points
    // into the text of `id` and must not outlive it.
    return end == std::string_view::npos ? std::string_view() : id.substr(0, end);
}

} // namespace

bool IsKnownId(IdTable table, std::string_view id, std::string_view stageId) {
    switch (table) {
    // A map that names no table accepts every key.
    case IdTable::None: return true;
    case IdTable::Stage: return StageInfoTable::Instance().Contains(id);
    case IdTable::Pad: return FootholdTable::Instance().GetDataByStageIdAndFootholdId(stageId, id) != nullptr;
    case IdTable::Room: return RoomTable::Instance().GetDataByStageAndRoomId(stageId, id) != nullptr;
    // Only the room is looked up; what follows the marker plays no part in the answer.
    case IdTable::StockFacility: return IsKnownId(IdTable::Room, RoomOfStockFacility(id), stageId);
    case IdTable::Unit: return UnitTable::Instance().GetMaxLevelByUnitId(stageId, id).has_value();
    case IdTable::Area: return AreaTable::Instance().GetDataByStageIdAndAreaId(stageId, id) != nullptr;
    case IdTable::IdleEarningsUpgrade:
        return IdleEarningsUpgradeTable::Instance().GetDataByStageIdAndUpgradeName(stageId, id) != nullptr;
    case IdTable::Skin: return SkinTable::Instance().Contains(id);
    case IdTable::Costume: return CostumeTable::Instance().Contains(id);
    case IdTable::DailyMission: return DailyMissionTable::Instance().Contains(id);
    case IdTable::ShopProduct: return ShopTable::Instance().Contains(id);
    }
    return false;
}

} // namespace velmora
