/*
 * Writes progress straight into the save: the first 28 pads of the current hotel are paid, guest
 * rooms among them get a level and a design, and the purse is filled. It relies on the game to
 * build the rest from the save when the hotel starts, so it has to run before that.
 */
#include "playtest/gallery/SamplePlayer.h"

#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/RoomTable.h"

namespace velmora {
namespace {

constexpr int PaidPadCount = 28;

void OpenRoom(UserStageData& stage, const RoomRow& row) {
    if (row.RoomCategory != GuestRoomCategory) return;

    UserGuestRoomData& room = stage.GetOrCreateGuestRoomData(row.RoomId, row.RoomCategory);
    room.SetLevel(row.Level);
    // A room at level 2 gets the second design, at another level the first.
    room.SetRoomDesignType(row.Level == 2 ? GuestRoomDesignType::NormalB : GuestRoomDesignType::NormalA);
    stage.GetFromStage<UserStageLevelData>().AddExp(room.GetLevelUpExp());
}

/// What the pads open catches up by itself when the stage starts. Only guest rooms would ask for their designs.
void PayPads(UserStageData& stage) {
    const auto pads =
        FootholdTable::Instance().FindAll([&](const auto& row) { return row.StageId == stage.StageId(); });
    // The table's order decides which pads are paid. `first` requires the hotel to have at least
    // 28 of them.
    for (const FootholdRow* pad : std::span(pads).first(PaidPadCount)) {
        // Paying the full price at once leaves nothing owing on the pad.
        stage.GetUnlockFootholdDataById(pad->FootholdId).PayToFoothold(pad->Price);
        if (pad->FootholdType == FootholdType::Room) OpenRoom(stage, RoomTable::Instance().GetDataById(pad->LinkedId));
    }
}

} // namespace

void MakeSamplePlayer(DateTime now) {
    ServerTime::Sync(now);
    PayPads(UserData::Main().CurrentStage());
    UserData::GetCurrencyProvider(CurrencyType::Cash).Earn(2480);
    UserData::GetCurrencyProvider(CurrencyType::Gem).Earn(64);
    UserData::GetCurrencyProvider(CurrencyType::FishToken).Earn(37);
    UserData::GetFromMain<UserProfileData>().SetIsWrittenReview(true);
}

} // namespace velmora
