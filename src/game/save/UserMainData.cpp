#include "game/save/UserMainData.h"

#include "engine/core/Log.h"
#include "game/foundation/GlobalEvents.h"
#include "game/save/SaveMends.h"
#include "game/save/UserData.h"
#include "game/save/UserDataConverter.h"
#include "game/tables/StageInfoTable.h"

#include <fmt/format.h>

namespace velmora {

void UserMainData::Init(UserDataRoot* root) {
    UserRecord::Init(root);
    std::apply([this](auto&... records) { (records.Init(this), ...); }, PlayerWideRecords());
    for (const auto& [id, stage] : stageDataById) {
        stage->SetId(id);
        stage->Init(this);
    }
}

void UserMainData::MendValues() {
    userCurrencyData.MendNegativeAmounts("the player");
    userGrowthData.MendUnknownItems();
    for (const auto& [id, stage] : stageDataById) {
        stage->SetId(id);
        stage->MendValues();
    }
    MendCurrentStage();
}

void UserMainData::MendCurrentStage() {
    const auto& stages = StageInfoTable::Instance().GetDatas();
    // The first hotel is unlocked as soon as its record is made.
    const auto isOpen = [&](const StageInfoRow& row) {
        const auto found = stageDataById.find(row.Id);
        return found == stageDataById.end() ? row.Id == Consts::DefaultStageId : found->second->IsUnlock();
    };
    const auto current = std::ranges::find(stages, currentStageId, &StageInfoRow::Id);
    if (current != stages.end() && isOpen(*current)) return;

    const auto open = std::ranges::find_if(stages.rbegin(), stages.rend(), isOpen);
    if (open == stages.rend())
        throw SaveFormatError(fmt::format("the current hotel \"{}\" is not open, and no known one is", currentStageId));
    SaveMends::Warn("The save is in the hotel \"{}\", which is {}: mended to \"{}\"", currentStageId,
                    current == stages.end() ? "unknown" : "locked", open->Id);
    currentStageId = open->Id;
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

std::vector<UserStageData*> UserMainData::KnownStages() const {
    std::vector<UserStageData*> known;
    for (const auto& [id, stage] : stageDataById)
        if (StageInfoTable::Instance().FindFirst([&](const StageInfoRow& row) { return row.Id == id; }))
            known.push_back(stage.get());
    return known;
}

bool UserMainData::HasAnyNewStage() const {
    return std::ranges::any_of(KnownStages(), &UserStageData::IsNew);
}

bool UserMainData::IsNewStage(std::string_view stageId) const {
    const auto found = stageDataById.find(stageId);
    return found != stageDataById.end() && found->second->IsNew();
}

} // namespace velmora
