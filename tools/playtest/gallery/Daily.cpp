/*
 * Shoots the popups of the daily rewards and the daily missions. The missions are created and
 * played in the save just before their popup is opened, so that it shows them in different states.
 */
#include "game/save/UserData.h"
#include "game/screens/daily/DailyMissionPopup.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/daily/DailyTotalRewardPopup.h"
#include "game/tables/DailyMissionTable.h"
#include "playtest/gallery/Gallery.h"

namespace velmora {
namespace {

/// Leaves the first mission collected, the second to be collected, and the others half done.
void PlayMissions(UserQuestData& quests) {
    // Has to come first, as the loop and the final `front()` read the missions it creates.
    quests.CreateDailyMission();
    int index = 0;
    for (const auto& [id, progress] : quests.DailyMissions()) {
        const DailyMissionRow& mission = DailyMissionTable::Instance().GetDataById(id);
        // The first two missions get all their steps. The others get half, rounded down: 2 steps
        // for an amount of 5, none for an amount of 1.
        const int steps = index++ < 2 ? mission.Amount : mission.Amount / 2;
        for (int step = 0; step < steps; ++step) quests.AddAchieved(mission.DailyMissionType, mission.Target);
    }
    // Follows the loop, so the mission is complete by the time its reward is marked as received.
    quests.SetReceivedDailyMissionReward(quests.DailyMissions().front().first);
}

} // namespace

VELMORA_GALLERY(Daily) {
    auto& quests = UserData::GetFromMain<UserQuestData>();
    gallery.ShootPopup<DailyRewardPopup>([](DailyRewardPopup& popup) { popup.Init(4, 11, {}); });
    gallery.ShootPopup<DailyTotalRewardPopup>(
        [&](DailyTotalRewardPopup& popup) { popup.Init(8, quests.GetTotalDailyReward(8)); });

    PlayMissions(quests);
    gallery.ShootPopup<DailyMissionPopup>();
}

} // namespace velmora
