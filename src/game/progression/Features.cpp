/*
 * Answers whether a group of features is open, from the unlocked footholds and the prestige count
 * of the default stage.
 */
#include "game/progression/Features.h"

#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"

namespace velmora {
namespace {

bool HasPassed(std::string_view footholdId) {
    // The prestige is asked first because it empties the hotel: the foothold alone could then no
    // longer prove that the milestone was reached.
    return Features::HadPrestigeFirstStage() ||
           UnlockConditionSystem::IsUnlock(ConditionType::UnlockFoothold, footholdId, {}, Consts::DefaultStageId);
}

} // namespace

bool Features::HadPrestigeFirstStage() {
    return UserData::Main().GetStageDataById(Consts::DefaultStageId).PrestigeCount() > 0;
}

bool Features::AreFirstFeaturesOpen() {
    return HasPassed(Consts::FirstFeaturesUnlockFootholdId);
}

bool Features::AreSecondFeaturesOpen() {
    return HasPassed(Consts::SecondFeaturesUnlockFootholdId);
}

} // namespace velmora
