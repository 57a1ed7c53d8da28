// The stage's level-ups and its room service.

#include "engine/core/Log.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/progression/FreezeContainer.h"
#include "game/progression/RewardSystem.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/screens/level_up/StageLevelUpPopup.h"
#include "game/services/CloudManager.h"
#include "game/stage/Stage.h"
#include "game/tables/StageLevelTable.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

void Stage::OnFrozenAmountChanged(const std::string& key, std::int64_t before, std::int64_t after) {
    if (key != _expKey) return;
    _record->GetFromStage<UserStageLevelData>().SetHeldBackExp(after);
    if (after >= before) return;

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
    const auto* row = StageLevelTable::Instance().GetDataByStageIdAndLevel(_stageId, level);
    auto results = RewardResultExtension::Freeze(RewardSystem::Receive(row->Rewards));
    // Saved with the rewards, so that a quit before the claim brings the popup back rather than the rewards again.
    levels.AddUnclaimedLevelUp(level, results);
    UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::ReachNewHotelLevel);
    if (const auto cloud = CloudManager::Existing()) cloud->CheckConflict(true);
    co_await PresentLevelUpRoutine(level, std::move(results));
}

void Stage::ResumeLevelUps() {
    auto& levels = _record->GetFromStage<UserStageLevelData>();
    // Their rewards are in the save already; they are held back again until the claim lets them fly in.
    for (const UnclaimedLevelUp& levelUp : levels.UnclaimedLevelUps()) {
        levels.IsInLevelUpProgress = true;
        StartRoutine(PresentLevelUpRoutine(levelUp.Level, RewardResultExtension::Freeze(levelUp.Rewards)));
    }
    // What the last run left on its way to the counter lands now, and brings the level-up that it crosses. What this
    // run has sent on its way, as a room that opened as the hotel came in, lands by itself.
    if (const std::int64_t left = levels.HeldBackExp() - FreezeContainer::GetFrozenAmount(_expKey); left > 0) {
        FreezeContainer::Freeze(_expKey, left);
        FreezeContainer::Melt(_expKey, left);
    }
}

Routine Stage::PresentLevelUpRoutine(int level, std::vector<RewardResult> results) {
    auto& levels = _record->GetFromStage<UserStageLevelData>();
    co_await WaitWhile(PopupManager::IsAnyOpenPopup);
    PopupManager::Open<StageLevelUpPopup>().Init(level, results);
    AudioManager::PlaySfx("StageLevelUp", nullptr, AudioType::SfxUI);
    const double playtime = UserData::GetFromMain<UserTimeData>().PlaytimeSec();
    Log::Info("Level up Lv.{} Exp {}: {:.0f}초 ({:.1f}분)", levels.Level(), levels.Exp(), playtime, playtime / 60);
    co_await WaitWhile(PopupManager::IsOpen<StageLevelUpPopup>);
    levels.RemoveUnclaimedLevelUp(level);

    // What the new level opens appears only once the popup has gone.
    levels.IsInLevelUpProgress = false;
    UnlockConditionSystem::UpdateUnlockCondition();
}

Routine Stage::LevelUpPendingRoomCheckRoutine() {
    // A room without a design takes no guests, so none is left for the next start.
    for (IUserRoomDataBase* roomData : _record->GetRoomDataList()) {
        auto* record = dynamic_cast<UserGuestRoomData*>(roomData);
        if (!record || !record->IsInLevelUpProgress()) continue;

        if (const auto room = TryGetStageDriven<GuestRoom>(record->Id())) {
            PopupManager::Open<RoomLevelUpPopup>().Init(record->Level(), *room);
            co_await WaitWhile(PopupManager::IsOpen<RoomLevelUpPopup>);
        } else {
            record->SetRoomDesignType(GuestRoomDesignType::NormalA);
            Log::Error("Room Id is not Exist");
        }
    }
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
