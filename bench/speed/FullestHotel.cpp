/*
 * Brings a booted game into its fullest stage by editing the save and then loading that stage. The
 * caller's `step` drives the game during both waits, so the same code serves games with and
 * without a window. Failure to arrive, or a later departure, is reported by an exception.
 */
#include "speed/FullestHotel.h"

#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Consts.h"
#include "game/save/UserData.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/RoomTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/tutorial/TutorialManager.h"
#include "playtest/Hotel.h"
#include <fmt/format.h>

namespace velmora::FullestHotel {
namespace {

/// Far longer than a boot or a stage switch takes.
constexpr double LongestWait = 10 * 60;

/// A guest room that its pads have raised would otherwise ask for its design as the stage starts.
void RaiseGuestRoom(UserStageData& stage, const RoomRow& row) {
    if (row.RoomCategory != Consts::GuestRoomCategory) return;
    UserGuestRoomData& room = stage.GetOrCreateGuestRoomData(row.RoomId, row.RoomCategory);
    // Several pads can raise the same room, so the highest level wins whatever their order: a room
    // at level 3 stays there when a row of level 2 follows. From level 2 on it gets the second
    // design.
    room.SetLevel(std::max(room.Level(), row.Level));
    room.SetRoomDesignType(room.Level() >= 2 ? GuestRoomDesignType::NormalB : GuestRoomDesignType::NormalA);
}

void PayEveryPad(UserStageData& stage) {
    for (const FootholdRow* pad : FootholdTable::Instance().GetDatasByStageId(stage.StageId())) {
        stage.GetUnlockFootholdDataById(pad->FootholdId).PayToFoothold(pad->Price);
        if (pad->FootholdType == FootholdType::Room)
            RaiseGuestRoom(stage, RoomTable::Instance().GetDataById(pad->LinkedId));
    }
}

} // namespace

void WaitUntilReady(const std::function<void()>& step) {
    // The limit is in game time, so `step` has to advance the world for it to be reached.
    const double end = Time::UnscaledNow() + LongestWait;
    while (!Hotel::IsReady()) {
        if (Time::UnscaledNow() > end) throw std::runtime_error("The stage did not open");
        step();
    }
}

void CheckStillIn() {
    if (UserData::Main().CurrentStageId() != StageId)
        throw std::runtime_error(
            fmt::format("The game left the fullest hotel for {}", UserData::Main().CurrentStageId()));
}

void Enter(const std::function<void()>& step) {
    // The boot has to finish first, as the managers and the save are used right after it.
    WaitUntilReady(step);
    TutorialManager::Instance()->ForceCompleteAllTutorials();
    for (const StageInfoRow& stage : StageInfoTable::Instance()) UserData::Main().UnlockStage(stage.Id);
    PayEveryPad(UserData::Main().GetStageDataById(StageId));
    UserData::SaveData();

    // The pads are already paid when the stage loads, so it opens with the rooms in place.
    GameManager::Instance()->LoadStage(std::string(StageId));
    WaitUntilReady(step);
}

} // namespace velmora::FullestHotel
