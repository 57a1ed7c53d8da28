/*
 * Draws the daily missions, counts progress on them, and tracks the login days.
 * `CreateDailyMission` clears the previous draw and fills the list hotel by hotel; `AddAchieved`
 * then raises the counts, and a completed mission stays receivable until
 * `SetReceivedDailyMissionReward` notes the claim. Missions that the table lacks stay in the maps
 * but take no place in the list and gain no progress, so a lookup of a mission's row comes after a
 * check that its id is known. Login days are separate: `GetLoginDays` works out the counts and
 * `UpdateLoginDays` stores them, once per date.
 */
#include "game/save/UserQuestData.h"

#include "engine/core/Format.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/GlobalEvents.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserMainData.h"
#include "game/tables/DailyMissionTable.h"
#include "game/tables/RewardBundleTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/tables/StageLevelTable.h"

namespace velmora {
namespace {

using Mission = DailyMissionTable::Data;

constexpr int MaxMissionReward = 5;
constexpr int LoginCycleDays = 7;

const Mission& MissionById(std::string_view id) {
    return DailyMissionTable::Instance().GetDataById(id);
}

int StageNumber(const std::string& stageId) {
    // Reads the number after the first underscore, so "x_12" gives 12. Without an underscore `npos
    // + 1` wraps to 0 and the whole id is parsed; `stoi` throws when no number is there.
    return std::stoi(stageId.substr(stageId.find('_') + 1));
}

/// How many level-ups still lie ahead in the current prestige of the hotel being played. Experience comes until the bar
/// of the prestige's top level is full, and a full bar there counts as reaching the next level; at the hotel's last
/// level none comes at all.
int LevelUpsAhead(UserStageData& stage) {
    const auto& level = stage.GetFromStage<UserStageLevelData>();
    // With a prestige top of 50 and a hotel maximum of 200, level 48 has min(51, 200) - 48 = 3
    // level-ups ahead, and level 50 still has one. At level 200, the hotel's last, the result is
    // 0.
    const int lastReachable =
        std::min(level.PrestigeMaxLevel() + 1, StageLevelTable::Instance().GetMaxLevel(stage.StageId()));
    return std::max(0, lastReachable - level.Level());
}

/// Whether the hotel being played leaves room for the mission.
bool IsAchievable(const Mission& mission, UserStageData& currentStage) {
    if (mission.DailyMissionType == DailyMissionType::ReachNewHotelLevel)
        return mission.Amount <= LevelUpsAhead(currentStage);
    const bool needsRoomService = mission.DailyMissionType == DailyMissionType::Serve &&
                                  mission.Target == Consts::DailyMissionRoomServiceTargetName;
    return !needsRoomService || currentStage.IsRoomServiceAvailable();
}

bool IsKnownMission(std::string_view id) {
    return IsKnownId(IdTable::DailyMission, id);
}

// Two missions with the same type and target are the same goal even when their amounts differ.
// `AddAchieved` credits one mission per call, so a second one with that goal would stand still
// until the first was done.
bool RepeatsAGoal(const Mission& mission, const SavedMap<int>& drawn) {
    return std::ranges::any_of(drawn, [&](const auto& entry) {
        if (!IsKnownMission(entry.first)) return false;
        const Mission& other = MissionById(entry.first);
        return other.DailyMissionType == mission.DailyMissionType && other.Target == mission.Target;
    });
}

/// A later version's entries stay as they were read.
template <class T>
void EraseKnown(SavedMap<T>& map) {
    for (auto entry = map.begin(); entry != map.end();)
        entry = IsKnownMission(entry->first) ? map.erase(entry) : std::next(entry);
}

} // namespace

void UserQuestData::CreateDailyMission() {
    // Cleared before the draw, because old missions would otherwise fill the list and count as
    // repeated goals.
    EraseKnown(_entity.DailyMissions);
    EraseKnown(_entity.DailyMissionRewardReceived);
    _entity.TotalDailyMissionRewardReceived = false;

    const int currentNumber = StageNumber(Main().CurrentStageId());
    for (const auto& stage : StageInfoTable::Instance())
        if (StageNumber(stage.Id) >= currentNumber && !IsDailyMissionListFull())
            DrawMissionsFor(Main().GetStageDataById(stage.Id));

    _entity.LastDailyMissionReceivedTimeTicks.Ticks = ServerTime::Now().Ticks();
    MarkDirty();
}

/// Draws at most one mission for each size of reward.
void UserQuestData::DrawMissionsFor(const UserStageData& stage) {
    // The required room is looked for in the hotel passed in, but whether the goal can be reached
    // is judged by the hotel being played. Missions drawn earlier in the same run already count as
    // goals taken.
    const auto isEligible = [&](const Mission* mission) {
        return (!mission->NecessaryUnlocked || stage.IsAnyUnlockedFacilityRoom(mission->NecessaryFacilityRoomType)) &&
               IsAchievable(*mission, Main().CurrentStage()) && !RepeatsAGoal(*mission, DailyMissions());
    };

    for (int reward = 1; reward <= MaxMissionReward && !IsDailyMissionListFull(); ++reward) {
        auto missions = DailyMissionTable::Instance().GetMissionsByRewardAmount(reward);
        // Shuffling and then taking the first eligible mission makes the pick random without
        // retries. A reward size with no eligible mission is skipped, and the next hotel may still
        // supply one.
        CommonExtends::Shuffle(missions);
        const auto drawn = std::ranges::find_if(missions, isEligible);
        if (drawn == missions.end()) continue;

        const std::string& id = (*drawn)->Id;
        // Both maps get the id together: progress starts at 0 and the reward starts unclaimed.
        _entity.DailyMissions[id] = 0;
        _entity.DailyMissionRewardReceived[id] = false;
        GlobalEventSystem::SendMessage(EventDailyMissionBegin{id});
    }
}

bool UserQuestData::IsDailyMissionListFull() const {
    return std::ssize(KnownMissionIds()) >= Consts::DailyMissionMaxCount;
}

std::vector<std::string> UserQuestData::KnownMissionIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, progress] : DailyMissions())
        if (IsKnownMission(id)) ids.push_back(id);
    return ids;
}

void UserQuestData::AddAchieved(DailyMissionType type, std::string_view target) {
    for (const auto& [id, progress] : DailyMissions()) {
        if (!IsKnownMission(id)) continue;
        const Mission& mission = MissionById(id);
        // A finished mission is passed over, so its progress stops at `Amount` and the step can go
        // to a later match.
        if (mission.DailyMissionType != type || mission.Target != target || progress >= mission.Amount) continue;

        MarkDirty();
        // With an `Amount` of 3, the step from 2 to 3 emits the signals, and later calls no longer
        // get here. The loop ends right after them, so it does not go on over a map that a
        // listener may have changed.
        if (++_entity.DailyMissions[id] == mission.Amount) {
            OnCompleteMission.Emit(mission.Id);
            OnChangedReceivableMissionRewards.Emit();
        }
        return;
    }
}

bool UserQuestData::IsMissionCompleted(std::string_view missionId) const {
    const auto found = DailyMissions().find(missionId);
    // The id is checked against the table before `MissionById` asks for its row.
    return found != DailyMissions().end() && IsKnownMission(missionId) &&
           found->second >= MissionById(missionId).Amount;
}

bool UserQuestData::CanReceiveMissionReward(std::string_view missionId) const {
    return IsMissionCompleted(missionId) && !IsReceivedDailyMissionReward(missionId);
}

bool UserQuestData::HasAnyReceivableDailyMissionReward() const {
    return std::ranges::any_of(DailyMissions(),
                               [&](const auto& entry) { return CanReceiveMissionReward(entry.first); });
}

bool UserQuestData::IsReceivedDailyMissionReward(std::string_view missionId) const {
    return ValueOf(_entity.DailyMissionRewardReceived, missionId);
}

void UserQuestData::SetReceivedDailyMissionReward(std::string_view missionId) {
    const std::string id(missionId);
    // Notes the claim without checking that the mission is completed, so callers ask
    // `CanReceiveMissionReward` first. The flag is set before the signals, so listeners no longer
    // find this reward receivable.
    _entity.DailyMissionRewardReceived[id] = true;
    MarkDirty();
    OnChangedReceivableMissionRewards.Emit();
    GlobalEventSystem::SendMessage(EventDailyMissionComplete{id});
}

void UserQuestData::SetReceivedTotalDailyMissionReward(bool received) {
    _entity.TotalDailyMissionRewardReceived = received;
    MarkDirty();
    OnChangedReceivableMissionRewards.Emit();
}

void UserQuestData::SetLastRewardReceivedTimeTicks(std::int64_t ticks) {
    _entity.LastDailyRewardReceivedTimeTicks.Ticks = ticks;
    MarkDirty();
}

bool UserQuestData::CanReceiveTodaysReward() const {
    // Compares dates, not elapsed hours.
    return !ServerTime::IsSameDate(DateTime(LastDailyRewardReceivedTimeTicks()), ServerTime::Now());
}

LoginDays UserQuestData::GetLoginDays() const {
    if (!CanReceiveTodaysReward()) return {ContinuousLoginDays(), TotalLoginDays()};
    // Gives the counts as today's claim would leave them: a continuous count of 6 becomes 7 and 7
    // starts over at 1, while the total goes on from 7 to 8.
    return {ContinuousLoginDays() < LoginCycleDays ? ContinuousLoginDays() + 1 : 1, TotalLoginDays() + 1};
}

void UserQuestData::UpdateLoginDays() {
    if (!CanReceiveTodaysReward()) return;
    // Both counts are taken before anything is stored. Once the time below is set, `GetLoginDays`
    // returns the stored counts, and a second call on the same date does nothing.
    const LoginDays days = GetLoginDays();
    _entity.ContinuousLoginDays = days.Continuous;
    _entity.TotalLoginDays = days.Total;
    // This also marks the save dirty for the two counts above.
    SetLastRewardReceivedTimeTicks(ServerTime::Now().Ticks());
}

std::vector<Reward> UserQuestData::GetContinuousDailyReward(std::optional<int> loginDays) const {
    // Day 3 reads the group "DailyReward_ContinuousD3". Without an argument the stored count is
    // used, which includes today only after `UpdateLoginDays`; to show today's reward before that,
    // pass the count from `GetLoginDays`.
    const std::string group = Format("DailyReward_ContinuousD{0}", loginDays.value_or(ContinuousLoginDays()));
    return RewardBundleTable::Instance().GetRewardsByGroup(group);
}

std::vector<Reward> UserQuestData::GetTotalDailyReward(std::optional<int> loginDays) const {
    // The total does not start over after a cycle, so day 8 asks for its own group,
    // "DailyReward_TotalD8".
    const std::string group = Format("DailyReward_TotalD{0}", loginDays.value_or(TotalLoginDays()));
    return RewardBundleTable::Instance().GetRewardsByGroup(group);
}

} // namespace velmora
