/*
 * Runs a save tree from its root: it mends a tree that has just been read, hooks the records up,
 * and then finds hotel records by id. `MendValues` and its helpers work on the bare tree before
 * `Init`, so they search the map directly. After that `GetStageDataById` is the way in, and it
 * creates a missing record and writes the save. The const queries create nothing.
 */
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
    // Calls `Init` on the player-wide records in the order of the `Records` tuple, with this
    // object as their root.
    std::apply([this](auto&... records) { (records.Init(this), ...); }, PlayerWideRecords());
    for (const auto& [id, stage] : stageDataById) {
        // A record takes its id from its key in the map, before its own `Init` runs.
        stage->SetId(id);
        stage->Init(this);
    }
}

void UserMainData::MendValues() {
    MendDomains(*this);
    userGrowthData.MendUnknownItems();
    for (const auto& [id, stage] : stageDataById) {
        stage->SetId(id);
        stage->MendValues();
    }
    // These come last because both ask the hotel records, mended just above, whether they are
    // unlocked. The current hotel goes first: the highest falls back to it when no hotel of the
    // table is open.
    MendCurrentStage();
    MendHighestStage();
}

bool UserMainData::IsOpenAsRead(std::string_view stageId) const {
    const auto found = stageDataById.find(stageId);
    // The first hotel is unlocked as soon as its record is made.
    return found == stageDataById.end() ? stageId == Consts::DefaultStageId : found->second->IsUnlock();
}

const StageInfoRow* UserMainData::LastOpenStage() const {
    const auto& stages = StageInfoTable::Instance().GetDatas();
    // Searches from the bottom of the table, so with rows A, B and C of which A and B are open,
    // the result is B.
    const auto open = std::ranges::find_if(stages.rbegin(), stages.rend(),
                                           [&](const StageInfoRow& row) { return IsOpenAsRead(row.Id); });
    return open == stages.rend() ? nullptr : &*open;
}

void UserMainData::MendCurrentStage() {
    const bool isKnown = IsKnownId(IdTable::Stage, currentStageId);
    if (isKnown && IsOpenAsRead(currentStageId)) return;

    const StageInfoRow* open = LastOpenStage();
    if (!open)
        throw SaveFormatError(fmt::format("the current hotel \"{}\" is not open, and no known one is", currentStageId));
    SaveMends::Warn("The save is in the hotel \"{}\", which is {}: mended to \"{}\"", currentStageId,
                    isKnown ? "locked" : "unknown", open->Id);
    currentStageId = open->Id;
}

/// A later version's hotel has a record too, so only a name without one is mended.
void UserMainData::MendHighestStage() {
    if (stageDataById.contains(highestStageId)) return;
    const StageInfoRow* open = LastOpenStage();
    const std::string highest = open ? open->Id : currentStageId;
    // A name without a record can still be right: in a save with no hotel records the default
    // hotel counts as open, so nothing is mended or warned about.
    if (highest == highestStageId) return;
    SaveMends::Warn("The save names \"{}\" as its highest hotel, which has no record: mended to \"{}\"", highestStageId,
                    highest);
    highestStageId = highest;
}

void UserMainData::EnterStage(std::string_view stageId) {
    // The id changes first, since `CurrentStage` looks the record up by it.
    currentStageId = stageId;
    CurrentStage().UpdateLastStageEnteredTime();
}

UserStageData& UserMainData::GetStageDataById(std::string_view stageId) {
    const auto found = stageDataById.find(stageId);
    return found != stageDataById.end() ? *found->second : CreateStage(stageId);
}

UserStageData& UserMainData::CreateStage(std::string_view stageId) {
    // The map owns the record through a pointer, so the returned reference survives the map's
    // growth. Assigning over an existing entry would destroy its record, hence the lookup before
    // this call.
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
        if (IsKnownId(IdTable::Stage, id)) known.push_back(stage.get());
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
