/*
 * Computes what a stage earns while idle, from its saved rooms and the tables. The basis adds up
 * the rate of each built room and, after a prestige, a share of what the finished hotel would earn
 * for each prestige. The upgrades are summed separately as flat amounts. Guest rooms and
 * facilities find their rows in different tables, but both rates are a percentage of the row's
 * charge.
 */
#include "game/progression/IdleEarningsStatCalculator.h"

#include "engine/core/Log.h"
#include "game/foundation/Consts.h"
#include "game/save/UserStageData.h"
#include "game/tables/FacilityRoomInfoTable.h"
#include "game/tables/IdleEarningsUpgradeTable.h"
#include "game/tables/RoomInfoTable.h"
#include "game/tables/RoomTable.h"

#include <fmt/format.h>

namespace velmora::IdleEarningsStatCalculator {
namespace {

/// A row that the tables lack, as for a save that another version wrote, earns nothing, so that no save stops the
/// start.
template <class Row>
const Row* Found(const Row* row, std::string_view stageId, std::string_view what) {
    if (!row) Log::Warning("The idle earnings of {} lack a row for {}: it earns nothing", stageId, what);
    return row;
}

float GuestRoomRate(const RoomInfoTable::Data& row) {
    // The rate is a percentage: 50 on a charge of 20 gives 10.
    return row.IdleEarningsMulRate / 100 * static_cast<float>(row.Charge);
}

double FacilityRate(const std::string& stageId, const std::string& category, int roomCount) {
    const auto* row =
        Found(FacilityRoomInfoTable::Instance().GetDataByStageAndRoomCategory(stageId, category), stageId, category);
    return row ? static_cast<double>(row->IdleEarningsMulRate) / 100 * static_cast<double>(roomCount * row->Charge) : 0;
}

double BuiltRoomRate(const IUserRoomDataBase& room) {
    // Level 0 earns nothing, and neither does a guest room that has no design yet, since both lack
    // a row to look up.
    if (room.Level() == 0) return 0;
    const std::string& stageId = room.StageId();

    if (const auto* guestRoom = dynamic_cast<const UserGuestRoomData*>(&room)) {
        const GuestRoomDesignType design = guestRoom->RoomDesignType();
        if (design == GuestRoomDesignType::None) return 0;
        const auto* row = RoomInfoTable::Instance().GetDataByIdLevelAndRoomType(stageId, room.Level(), design);
        return Found(row, stageId, room.Id()) ? GuestRoomRate(*row) : 0;
    }
    if (!dynamic_cast<const UserFacilityRoomData*>(&room)) return 0;

    // From the table, because the record knows its category only while its hotel is being played.
    const auto* row = Found(RoomTable::Instance().GetDataByStageAndRoomId(stageId, room.Id()), stageId, room.Id());
    return row ? FacilityRate(stageId, row->RoomCategory, 1) : 0;
}

/// The rate with every room built, and the guest rooms at their top level in the first design.
double FinishedHotelRate(const std::string& stageId) {
    double guestRoomRate = 0;
    // Gathers the rate of one finished guest room; the number of such rooms is counted below and
    // multiplied in at the end.
    for (const auto& row : RoomInfoTable::Instance())
        if (row.StageId == stageId && row.GuestRoomDesignType == GuestRoomDesignType::NormalA &&
            row.Level == Consts::RoomMaxLevel)
            guestRoomRate += GuestRoomRate(row);

    int guestRooms = 0;
    SavedMap<int> roomsByCategory;
    for (const auto& row : RoomTable::Instance()) {
        if (row.StageId != stageId) continue;
        // Guest rooms count only by their top-level row, so that one listed at several levels is
        // not counted for each. Rows of other categories all count.
        if (row.RoomCategory != GuestRoomCategory)
            ++roomsByCategory[row.RoomCategory];
        else if (row.Level == Consts::RoomMaxLevel)
            ++guestRooms;
    }

    double facilitiesRate = 0;
    for (const auto& [category, count] : roomsByCategory) facilitiesRate += FacilityRate(stageId, category, count);
    // With a guest room rate of 10, four guest rooms and facilities that earn 15, the result is
    // 55.
    return guestRoomRate * guestRooms + facilitiesRate;
}

} // namespace

double GetIdleEarningsBasis(const UserStageData& stage) {
    double sum = 0;
    for (const IUserRoomDataBase* room : stage.GetRoomDataList()) sum += BuiltRoomRate(*room);
    if (stage.PrestigeCount() <= 0) return sum;
    // The share grows with each prestige: if the constant were 0.1, two prestiges would add a
    // fifth of the finished hotel's rate to the rooms built now.
    return sum + FinishedHotelRate(stage.StageId()) * (stage.PrestigeCount() * Consts::IdleSumRoomRateForPrestige);
}

std::int64_t GetIdleEarningsUpgradeAddition(const UserStageData& stage) {
    std::int64_t sum = 0;
    for (const auto& row : IdleEarningsUpgradeTable::Instance())
        if (row.StageId == stage.StageId() && ValueOf(stage.IdleEarningsUpgraded(), row.UpgradeName)) sum += row.Value;
    return sum;
}

} // namespace velmora::IdleEarningsStatCalculator
