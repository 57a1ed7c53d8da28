#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Enums.h"
#include "game/save/SaveDomain.h"
#include "game/save/SavedMap.h"
#include "game/save/TimeStamp.h"
#include "game/save/UserDataBase.h"
#include "game/tables/Reward.h"

#include <optional>

namespace velmora {

struct QuestDataEntity {
    TimeStamp LastDailyRewardReceivedTimeTicks;
    TimeStamp LastDailyMissionReceivedTimeTicks;
    int ContinuousLoginDays = 0;
    int TotalLoginDays = 0;
    SavedMap<int> DailyMissions;
    SavedMap<bool> DailyMissionRewardReceived;
    bool TotalDailyMissionRewardReceived = false;
};
BOOST_DESCRIBE_STRUCT(QuestDataEntity, (),
                      (LastDailyRewardReceivedTimeTicks, LastDailyMissionReceivedTimeTicks, ContinuousLoginDays,
                       TotalLoginDays, DailyMissions, DailyMissionRewardReceived, TotalDailyMissionRewardReceived))

constexpr auto SavedDomains(const QuestDataEntity*) {
    return std::array{FieldDomain{"ContinuousLoginDays", Domain::Days}, FieldDomain{"TotalLoginDays", Domain::Days},
                      FieldDomain{"DailyMissions", Domain::Count, IdTable::DailyMission},
                      FieldDomain{"DailyMissionRewardReceived", Domain::Any, IdTable::DailyMission}};
}

struct LoginDays {
    /// The place in the seven-day cycle. A day without collecting does not reset it.
    int Continuous = 0;
    int Total = 0;

    bool operator==(const LoginDays&) const = default;
};

/// Today's missions and the count of login rewards. The popups grant the rewards themselves.
class UserQuestData : public UserDataBase<QuestDataEntity> {
public:
    /// The progress of each of today's missions, in the order drawn.
    const SavedMap<int>& DailyMissions() const { return _entity.DailyMissions; }
    /// The ids of the day's missions that the tables know, in their order.
    std::vector<std::string> KnownMissionIds() const;
    std::int64_t LastDailyMissionReceivedTimeTicks() const { return _entity.LastDailyMissionReceivedTimeTicks.Ticks; }

    /// Replaces today's missions with a new draw.
    void CreateDailyMission();

    /// Advances the first unfinished mission of that type and target, when there is one.
    void AddAchieved(DailyMissionType type, std::string_view target = {});

    bool IsMissionCompleted(std::string_view missionId) const;
    bool CanReceiveMissionReward(std::string_view missionId) const;
    bool HasAnyReceivableDailyMissionReward() const;
    bool IsReceivedDailyMissionReward(std::string_view missionId) const;
    void SetReceivedDailyMissionReward(std::string_view missionId);
    bool TotalDailyMissionRewardReceived() const { return _entity.TotalDailyMissionRewardReceived; }
    void SetReceivedTotalDailyMissionReward(bool received);

    std::int64_t LastDailyRewardReceivedTimeTicks() const { return _entity.LastDailyRewardReceivedTimeTicks.Ticks; }
    void SetLastRewardReceivedTimeTicks(std::int64_t ticks);
    int ContinuousLoginDays() const { return _entity.ContinuousLoginDays; }
    int TotalLoginDays() const { return _entity.TotalLoginDays; }
    bool CanReceiveTodaysReward() const;

    /// The counts as they are once today's reward has been collected.
    LoginDays GetLoginDays() const;

    /// Counts today's reward as collected, once a day.
    void UpdateLoginDays();

    /// The rewards of a day, by default of the day collected last.
    std::vector<Reward> GetContinuousDailyReward(std::optional<int> loginDays = {}) const;
    std::vector<Reward> GetTotalDailyReward(std::optional<int> loginDays = {}) const;

    Signal<const std::string&> OnCompleteMission;
    Signal<> OnChangedReceivableMissionRewards;

private:
    void DrawMissionsFor(const UserStageData& stage);
    bool IsDailyMissionListFull() const;
};

} // namespace velmora
