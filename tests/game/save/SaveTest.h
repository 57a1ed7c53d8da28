#pragma once

#include "engine/core/Time.h"
#include "game/save/UserData.h"
#include "game/tables/AllTables.h"
#include "support/Test.h"

namespace velmora {

/// A new player at noon, with two small hotels in the tables.
class SaveTest : public Test, public Referable {
protected:
    SaveTest() { BeginRun(); }

    /// As if the game had been closed and opened again, up to the moment before the save is loaded.
    static void Restart() {
        EndRun();
        BeginRun();
    }

    static UserStageData& Stage() { return UserData::Main().CurrentStage(); }
    static UserStageLevelData& Level() { return UserData::GetFromStage<UserStageLevelData>(); }
    static UserQuestData& Quests() { return UserData::GetFromMain<UserQuestData>(); }
    static UserGrowthData& Growth() { return UserData::GetFromMain<UserGrowthData>(); }
    static UserProfileData& Profile() { return UserData::GetFromMain<UserProfileData>(); }
    static UserTimeData& Timers() { return UserData::GetFromMain<UserTimeData>(); }
    static CurrencyProvider Gems() { return UserData::GetCurrencyProvider(CurrencyType::Gem); }
    static CurrencyProvider Cash() { return UserData::GetCurrencyProvider(CurrencyType::Cash); }

    /// Appends the signal's name and values to `events` whenever it is raised.
    template <class... Args>
    void Watch(const std::string& name, Signal<Args...>& signal) {
        signal.Connect(*this,
                       [this, name](Args... values) { events.push_back((name + ... + (" " + FormatValue(values)))); });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;

private:
    static void BeginRun();
};

} // namespace velmora
