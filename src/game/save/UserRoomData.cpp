/*
 * Prices rooms from the tables and carries out their upgrades. A guest room finds its row by
 * stage, level and design, a facility room by stage and category, and a room without a row counts
 * as 0. A level-up or a change of design marks the save dirty, has the stage settle its idle
 * earnings, and only then emits its signal, so that listeners see the finished state.
 */
#include "game/save/UserRoomData.h"

#include "engine/core/Log.h"
#include "game/progression/StatSystem.h"
#include "game/save/UserMainData.h"
#include "game/tables/FacilityRoomInfoTable.h"
#include "game/tables/RoomInfoTable.h"

namespace velmora {
namespace {

template <class Row>
const Row* ReportIfMissing(const Row* row) {
    if (!row) Log::Error("facility data 없음");
    return row;
}

/// Null while the room has no design.
const RoomInfoTable::Data* RowOf(const UserGuestRoomData& room) {
    // This is a normal state while the player has yet to choose, so it leaves before the lookup
    // that would log an error.
    if (room.RoomDesignType() == GuestRoomDesignType::None) return nullptr;
    return ReportIfMissing(
        RoomInfoTable::Instance().GetDataByIdLevelAndRoomType(room.StageId(), room.Level(), room.RoomDesignType()));
}

const FacilityRoomInfoTable::Data* RowOf(const UserFacilityRoomData& room) {
    if (room.RoomCategory().empty()) {
        Log::Error("RoomCategoryTag 없음");
        return nullptr;
    }
    return ReportIfMissing(
        FacilityRoomInfoTable::Instance().GetDataByStageAndRoomCategory(room.StageId(), room.RoomCategory()));
}

} // namespace

const std::string& IUserRoomDataBase::StageId() const {
    return Stage().StageId();
}

void IUserRoomDataBase::LevelUp() {
    SetLevel(Level() + 1);
    MarkDirty();
    Stage().UpdateIdleEarnings();
    OnLevelUpRoom.Emit(Level());
}

std::int64_t IUserRoomDataBase::GetCharge() const {
    return StatSystem::GetValueToLong(StatType::RoomCharge, RoomChargeStatParam{GetBaseCharge()});
}

// The design is set before the base call, so the idle earnings and the listeners already meet it.
// Level 0 opens as NormalA; going from 1 to 2 clears the design, and the room prices at 0 until
// one is chosen.
void UserGuestRoomData::LevelUp() {
    _entity.RoomDesignType = Level() == 0 ? GuestRoomDesignType::NormalA : GuestRoomDesignType::None;
    IUserRoomDataBase::LevelUp();
    Main().GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::Upgrade, RoomCategory());
}

void UserGuestRoomData::SetRoomDesignType(GuestRoomDesignType design) {
    _entity.RoomDesignType = design;
    MarkDirty();
    Stage().UpdateIdleEarnings();
    OnChangeRoomDesign.Emit(design);
}

int UserGuestRoomData::GetLevelUpExp() const {
    const auto* row = RowOf(*this);
    return row ? row->Exp : 0;
}

std::int64_t UserGuestRoomData::GetBaseCharge() const {
    const auto* row = RowOf(*this);
    return row ? row->Charge : 0;
}

std::int64_t UserGuestRoomData::GetTip() const {
    const auto* row = RowOf(*this);
    return row ? StatSystem::GetValueToLong(StatType::RoomTip, RoomTipAmountStatParam{row->Tip}) : 0;
}

int UserFacilityRoomData::GetLevelUpExp() const {
    const auto* row = RowOf(*this);
    return row ? row->Exp : 0;
}

std::int64_t UserFacilityRoomData::GetBaseCharge() const {
    const auto* row = RowOf(*this);
    return row ? row->Charge : 0;
}

} // namespace velmora
