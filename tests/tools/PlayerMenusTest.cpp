/*
 * Lets the automatic player find its own way through missions, travel, prestige and a choice
 * between saves. Each test first prepares the save, then calls `Play` to get into the hotel, and
 * then plays on until the save or the popups show that the goal was reached. The tests check the
 * outcome and leave the route to the player.
 */
#include "game/save/UserData.h"
#include "game/save/UserDataSummary.h"
#include "game/screens/settings/CheckDataPopup.h"
#include "game/tables/DailyMissionTable.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/PopupManager.h"
#include "playtest/Playtest.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

/// The player's way through the screens that lie between one hotel and the next.
class PlayerMenus : public GameTest {
protected:
    static constexpr double LongestTrip = 5 * 60;
    static constexpr double Glance = 10;

    /// Every pad of these hotels paid and their prestige levels reached, before the game boots.
    void StartWithFinished(std::initializer_list<std::string_view> stageIds) {
        // Started but not booted: the save can be changed now, and the boot then finds the hotels
        // finished.
        StartGame();
        UserData::GetFromMain<UserProfileData>().SetIsWrittenReview(true);
        for (const std::string_view stageId : stageIds) {
            UserData::Main().UnlockStage(stageId);
            UserStageData& hotel = UserData::Main().GetStageDataById(stageId);
            for (const FootholdRow* pad : FootholdTable::Instance().GetDatasByStageId(stageId))
                hotel.GetUnlockFootholdDataById(pad->FootholdId).PayToFoothold(pad->Price);
            auto& level = hotel.GetFromStage<UserStageLevelData>();
            // The level that the prestige row for level 0 asks for. The goal is a level and not an
            // amount of experience, so small portions are added until it is reached.
            const int required = PrestigeTable::Instance().GetDataByStageIdAndLevel(stageId, 0)->RequiredLevel;
            while (level.Level() < required) level.AddExp(ExpStep);
        }
    }

    void Play() {
        // The hotel has to be open first, since the tutorial is looked up in the running game.
        if (!player.PlayUntilInHotel()) throw std::runtime_error("The hotel did not open");
        // Only the first hotel has lessons.
        if (const auto tutorial = TutorialManager::Instance()) tutorial->ForceCompleteAllTutorials();
    }

    /// False when it has not come true in so much time of play, or the player got stuck.
    bool PlayUntil(const std::function<bool()>& condition, double seconds) {
        // The condition is tested between stretches of ten seconds, so it may be noticed that much
        // late. The limit is compared before a stretch: with 300 seconds up to 31 stretches are
        // played, and with a limit of one `Glance` up to two.
        for (double played = 0; !condition(); played += Glance)
            if (played > seconds || !player.PlayFor(Glance)) return false;
        return true;
    }

    static constexpr int ExpStep = 10;
    Playtest player{{}};
};

TEST_F(PlayerMenus, ThePlayerClaimsTheDaysMissionsAndGoesOnToTheNextHotel) {
    // With the first hotel finished and the second unlocked, the player has nothing left to pay
    // for here and is free to move on.
    StartWithFinished({Consts::DefaultStageId});
    UserData::Main().UnlockStage(Consts::SecondStageId);
    Play();
    auto& quests = UserData::GetFromMain<UserQuestData>();
    // Without missions the loops below would check nothing.
    ASSERT_FALSE(quests.DailyMissions().empty());
    for (const auto& [id, progress] : quests.DailyMissions()) {
        const DailyMissionRow& mission = DailyMissionTable::Instance().GetDataById(id);
        // Brings each mission from its present progress to its full amount, one achievement at a
        // time: a mission at 1 of 3 gets two more. The rewards stay unclaimed, as claiming them is
        // the player's part.
        for (int step = progress; step < mission.Amount; ++step)
            quests.AddAchieved(mission.DailyMissionType, mission.Target);
    }
    // Counted after the missions are fulfilled but before play, so that the gain must come from
    // the time in which the player claims.
    const std::int64_t tokens = UserData::GetCurrencyProvider(CurrencyType::FishToken).GetAmount();

    EXPECT_TRUE(PlayUntil([&] { return quests.TotalDailyMissionRewardReceived(); }, LongestTrip));
    for (const auto& [id, progress] : quests.DailyMissions()) EXPECT_TRUE(quests.IsReceivedDailyMissionReward(id));
    EXPECT_GT(UserData::GetCurrencyProvider(CurrencyType::FishToken).GetAmount(), tokens);

    EXPECT_TRUE(PlayUntil([] { return UserData::Main().CurrentStageId() == Consts::SecondStageId; }, LongestTrip));
    // Arriving is not enough: the player must also get on in the new hotel without being stuck.
    EXPECT_TRUE(player.PlayFor(Glance));
    EXPECT_TRUE(player.Finish(true).IsPassed());
}

TEST_F(PlayerMenus, OnceEveryHotelIsFinishedThePlayerGoesBackAndPrestigesTheFirst) {
    std::vector<std::string> all;
    for (const StageInfoRow& stage : StageInfoTable::Instance()) all.push_back(stage.Id);
    // Must hold before the next line, which names the four hotels by index because an initializer
    // list cannot be made from a vector. A fifth hotel in the table would stop the test here.
    ASSERT_EQ(all.size(), 4U);
    StartWithFinished({all[0], all[1], all[2], all[3]});
    // Entered before the boot, so that the game opens in the last hotel and the player has a way
    // back to go.
    UserData::Main().EnterStage(all.back());
    Play();
    ASSERT_EQ(UserData::Main().CurrentStageId(), all.back());

    const auto& first = UserData::Main().GetStageDataById(Consts::DefaultStageId);
    // Read anew at each test of the condition. One prestige is enough, and since the save starts
    // with none, it has to happen during play.
    EXPECT_TRUE(PlayUntil([&] { return first.PrestigeCount() == 1; }, LongestTrip));
    EXPECT_TRUE(player.PlayFor(Glance));
    EXPECT_EQ(UserData::Main().CurrentStageId(), Consts::DefaultStageId);
    EXPECT_TRUE(player.Finish(true).IsPassed());
}

TEST_F(PlayerMenus, AskedWhichSaveToKeepThePlayerKeepsTheDevicesAndPlaysOn) {
    // No hotel is finished; the call is still needed to start the game.
    StartWithFinished({});
    Play();
    const std::int64_t cash = UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount();
    const UserDataSummary device = UserData::GetUserDataSummary();
    // The popup gets a copy of the current save and the same summary for both sides, so the two
    // saves on offer do not differ.
    PopupManager::Open<CheckDataPopup>().Init(*UserData::ExportUserDataToByteArray(UserData::Main()), device, device);

    // The popup is open at the first test of the condition, so the player has to close it.
    EXPECT_TRUE(PlayUntil([] { return !PopupManager::IsAnyOpenPopup(); }, Glance));
    EXPECT_GE(UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount(), cash);
    EXPECT_TRUE(player.PlayFor(30));
}

} // namespace
} // namespace velmora
