#include "playtest/checks/PurseWatch.h"

#include "game/save/UserData.h"

namespace velmora::PurseWatch {
namespace {

// Reads the entity, as the purse's own look-up would add the currencies that it lacks.
void LookInto(const UserCurrencyData& purse, std::string_view owner, std::vector<std::string>& found) {
    for (const auto& [currency, amount] : purse.Entity().Currencies)
        if (amount < 0)
            found.push_back(
                fmt::format("{} of {} is at {}", boost::describe::enum_to_string(currency, "?"), owner, amount));
}

} // namespace

std::vector<std::string> Look() {
    std::vector<std::string> found;
    LookInto(UserData::GetFromMain<UserCurrencyData>(), "the player", found);
    for (const auto& [stageId, stage] : UserData::Main().StageDataById())
        LookInto(stage->GetFromStage<UserCurrencyData>(), stageId, found);
    return found;
}

} // namespace velmora::PurseWatch
