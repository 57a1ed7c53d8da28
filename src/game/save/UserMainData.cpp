#include "game/save/UserMainData.h"

#include "game/foundation/GlobalEvents.h"
#include "game/save/UserData.h"

namespace velmora {

void UserMainData::Init(UserDataRoot* root) {
    UserRecord::Init(root);
    std::apply([this](auto&... records) { (records.Init(this), ...); }, PlayerWideRecords());
    for (const auto& [id, stage] : stageDataById) {
        stage->SetId(id);
        stage->Init(this);
    }
}

void UserMainData::EnterStage(std::string_view stageId) {
    currentStageId = stageId;
    CurrentStage().UpdateLastStageEnteredTime();
}

UserStageData& UserMainData::GetStageDataById(std::string_view stageId) {
    const auto found = stageDataById.find(stageId);
    return found != stageDataById.end() ? *found->second : CreateStage(stageId);
}

UserStageData& UserMainData::CreateStage(std::string_view stageId) {
    UserStageData& stage = *(EntryOf(stageDataById, stageId) = std::make_unique<UserStageData>());
    stage.SetId(stageId);
    stage.Init(this);
    stage.SetupAfterInit();

    if (stageId == Consts::DefaultStageId) {
        stage.UnlockStage();
        stage.SetIsNew(false);
        highestStageId = stageId;
    }
    // Only now: nothing would ever unlock a first stage that had been saved as locked.
    UserData::SaveData();
    return stage;
}

void UserMainData::UnlockStage(std::string_view stageId) {
    GetStageDataById(stageId).UnlockStage();
    highestStageId = stageId;
    GlobalEventSystem::SendMessage(EventStageUnlocked{highestStageId});
}

bool UserMainData::HasAnyNewStage() const {
    return std::ranges::any_of(stageDataById, [](const auto& entry) { return entry.second->IsNew(); });
}

bool UserMainData::IsNewStage(std::string_view stageId) const {
    const auto found = stageDataById.find(stageId);
    return found != stageDataById.end() && found->second->IsNew();
}

} // namespace velmora
