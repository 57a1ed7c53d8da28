/*
 * Listens to the player's records and the global event bus while a stage runs, and turns what they
 * report into analytics events. OnEnable makes the connections and keeps refs to the records, and
 * OnDisable uses those refs to undo them. The free functions build the events, mostly by looking
 * up the current stage at the moment of the call. Level-ups go through a separate reporter, which
 * LogSceneChange moves from the stage being left to the one being entered.
 */
#include "game/services/AnalyticsEventListener.h"

#include "game/foundation/GlobalEventSystem.h"
#include "game/foundation/GlobalEvents.h"
#include "game/save/UserData.h"
#include "game/services/AnalyticsManager.h"
#include "game/tables/DailyMissionTable.h"
#include "game/tables/ShopTable.h"
#include "game/tables/StageInfoTable.h"

namespace velmora {
namespace {

using AnalyticsManager::LogEvent;

UserStageData& CurrentStage() {
    return UserData::Main().CurrentStage();
}

// The currency is logged by its enumerator's name, or as an empty string when the value has none.
void LogCurrency(CurrencyType type, std::int64_t current, std::int64_t delta) {
    LogEvent(Analytics::Currency{CurrentStage().StageId(), boost::describe::enum_to_string(type, ""),
                                 static_cast<double>(current), static_cast<double>(delta)});
}

// The signal's argument is ignored, and the level is read from the growth record instead.
void LogAbility(int) {
    LogEvent(Analytics::Ability{std::to_string(UserData::GetFromMain<UserGrowthData>().AbilityLevel())});
}

// Logs the mission's type and not its id, so missions of one type are counted together.
void LogQuest(const std::string& missionId, const char* timing) {
    const DailyMissionType type = DailyMissionTable::Instance().GetDataById(missionId).DailyMissionType;
    LogEvent(Analytics::Quest{boost::describe::enum_to_string(type, ""), timing});
}

void LogRevenue(const EventPurchaseEnd& purchase, const char* timing) {
    const std::string& productId = ShopTable::Instance().GetDataById(purchase.ShopId).StoreProductId.AndroidId;
    LogEvent(Analytics::Revenue{purchase.ShopId, productId, purchase.CurrencyCode, purchase.LocalizedPrice, timing});
}

void LogStageUnlocked(const EventStageUnlocked& event) {
    const int level = UserData::GetFromStage<UserStageLevelData>().Level();
    LogEvent(Analytics::Stage{event.StageId, level, CurrentStage().PlaytimeSec()});
}

void CountAndLogFoothold(const EventUnlockFoothold& event) {
    // This handler also keeps the stage's count, and raises it before logging so that the event
    // includes the new foothold: a total of 7 is logged as 8.
    CurrentStage().AddTotalUnlockCount(1);
    LogEvent(Analytics::UnlockFoothold{event.FootholdId, CurrentStage().StageId(), CurrentStage().TotalUnlockCount()});
}

/// Lives for the run, because it is connected to the next stage's record just before the listener ends.
struct LevelUpReporter : Referable {
    void LogLevelUp(int level) const {
        LogEvent(Analytics::Stage{CurrentStage().StageId(), level, CurrentStage().PlaytimeSec()});
    }
};

// Gives null for a scene that is not in the stage table, and checks this before asking for the
// stage's data.
UserStageLevelData* LevelRecordOf(const std::string& sceneId) {
    if (!StageInfoTable::Instance().FindFirst([&](const StageInfoRow& row) { return row.Id == sceneId; }))
        return nullptr;
    return &UserData::Main().GetStageDataById(sceneId).GetFromStage<UserStageLevelData>();
}

void LogSceneChange(const EventSceneChange& event) {
    LogEvent(Analytics::Scene{event.CurrentSceneId, event.TargetSceneId});

    auto& reporter = PerRun<LevelUpReporter>();
    // The old stage is let go before the new one is connected. When a stage is entered again from
    // itself, this order leaves one connection; the reverse would remove the new one as well.
    if (auto* record = LevelRecordOf(event.CurrentSceneId)) record->OnStageLevelUp.Disconnect(reporter);
    if (auto* record = LevelRecordOf(event.TargetSceneId))
        record->OnStageLevelUp.Connect(reporter, &LevelUpReporter::LogLevelUp);
}

} // namespace

void AnalyticsEventListener::OnEnable() {
    // Currency is kept in two places, the main record and the current stage's, and both feed
    // LogCurrency.
    _purses = {UserData::GetFromMain<UserCurrencyData>(), UserData::GetFromStage<UserCurrencyData>()};
    for (const auto& purse : _purses) purse->OnChangeCurrency.Connect(*this, LogCurrency);
    _growth = UserData::GetFromMain<UserGrowthData>();
    _growth->OnAbilityLevelUp.Connect(*this, LogAbility);

    using Bus = GlobalEventSystem;
    using Consts::Timing_Begin, Consts::Timing_End;
    Bus::Subscribe<EventTutorialStart>(*this, [](const auto& event) {
        LogEvent(Analytics::Tutorial{event.TutorialId, Timing_Begin});
    });
    Bus::Subscribe<EventTutorialFinish>(*this, [](const auto& event) {
        LogEvent(Analytics::Tutorial{event.TutorialId, Timing_End});
    });
    Bus::Subscribe<EventDailyMissionBegin>(*this, [](const auto& event) { LogQuest(event.MissionId, Timing_Begin); });
    Bus::Subscribe<EventDailyMissionComplete>(*this, [](const auto& event) { LogQuest(event.MissionId, Timing_End); });
    // Only the shop id is known when a purchase starts, so the currency code and price keep their
    // default values.
    Bus::Subscribe<EventPurchaseStart>(*this, [](const auto& event) { LogRevenue({event.ShopId}, Timing_Begin); });
    Bus::Subscribe<EventPurchaseEnd>(*this, [](const auto& event) { LogRevenue(event, Timing_End); });
    Bus::Subscribe<EventStageUnlocked>(*this, LogStageUnlocked);
    Bus::Subscribe<EventUnlockFoothold>(*this, CountAndLogFoothold);
    Bus::Subscribe<EventSceneChange>(*this, LogSceneChange);
}

// LevelUpReporter is not disconnected here, since its connection to the next stage has to outlast
// this listener.
void AnalyticsEventListener::OnDisable() {
    for (const auto& purse : _purses)
        if (purse) purse->OnChangeCurrency.Disconnect(*this);
    // Uses the record kept by OnEnable and not a new lookup, so the connection is removed from the
    // object it was made on.
    if (_growth) _growth->OnAbilityLevelUp.Disconnect(*this);
    GlobalEventSystem::UnsubscribeAll(*this);
}

} // namespace velmora
