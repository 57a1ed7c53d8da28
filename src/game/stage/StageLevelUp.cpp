// The stage's level-ups and its room service.

#include "engine/core/Log.h"
#include "game/foundation/GlobalEvents.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"
#include "game/stage/Stage.h"
#include "game/tables/StageLevelTable.h"

namespace velmora {

void Stage::OnFrozenAmountChanged(const std::string& key, std::int64_t before, std::int64_t after) {
    if (key != _expKey || after >= before) return;

    // The saved experience includes what is held back, so the shown experience rises as that melts.
    const auto& levels = _record->GetFromStage<UserStageLevelData>();
    const auto shownBefore = static_cast<int>(levels.Exp() - before);
    const auto shownAfter = static_cast<int>(levels.Exp() - after);
    if (!levels.CheckIfLevelUp(shownBefore, shownAfter - shownBefore)) return;

    const int level = StageLevelTable::Instance().GetLevelByExp(_stageId, levels.PrestigeCount(), shownAfter);
    StartRoutine(ShowStageLevelUpPopupRoutine(level));
}

Routine Stage::ShowStageLevelUpPopupRoutine(int level) {
    auto& levels = _record->GetFromStage<UserStageLevelData>();
    levels.IsInLevelUpProgress = true;
    UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::ReachNewHotelLevel);

    const double playtime = UserData::GetFromMain<UserTimeData>().PlaytimeSec();
    Log::Info("Level up Lv.{} Exp {}: {:.0f}초 ({:.1f}분)", level, levels.Exp(), playtime, playtime / 60);
    co_await NextFrame();

    // What the new level opens appears only once the popup has gone.
    levels.IsInLevelUpProgress = false;
    UnlockConditionSystem::UpdateUnlockCondition();
}

Routine Stage::LevelUpPendingRoomCheckRoutine() {
    co_return;
}

void Stage::RequestRoomService(Ref<GuestRoom> room, Ref<RoomServiceItemRack> itemRack) {
    _isWaitingRoomService = true;
    GlobalEventSystem::SendMessage(EventRoomServiceRequested{std::move(room), std::move(itemRack)});
}

void Stage::FulfillRoomService(Ref<GuestRoom> room, Ref<RoomServiceItemRack> itemRack) {
    _isWaitingRoomService = false;
    _record->UpdateRoomServiceFulfilledTimeTicks();

    // Only experience that melts is seen to cross a level.
    auto& levels = _record->GetFromStage<UserStageLevelData>();
    const int expBefore = levels.Exp();
    if (const auto gain = levels.AddExp(1); gain && levels.Exp() > expBefore) gain->Freeze().Melt();

    GlobalEventSystem::SendMessage(EventRoomServiceFulfilled{std::move(room), std::move(itemRack)});
}

void Stage::CancelRoomService(Ref<GuestRoom> room, Ref<RoomServiceItemRack> itemRack) {
    _isWaitingRoomService = false;
    GlobalEventSystem::SendMessage(EventRoomServiceCanceled{std::move(room), std::move(itemRack)});
}

} // namespace velmora
