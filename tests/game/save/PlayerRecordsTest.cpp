/*
 * Exercises the player's saved records one by one: currencies, daily shop claims, missions, login
 * days, timers, tutorials and avatar items. Watch turns a signal into lines of text in the shared
 * event list, so a test can compare what was announced, and in which order, with what the records
 * hold afterwards. Tables are installed before the records that read them are used, and the clock
 * is moved by hand.
 */
#include "game/save/SaveTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using PlayerRecordsTest = SaveTest;

constexpr double Day = 24 * 3600;

TEST_F(PlayerRecordsTest, CashIsPerStageAndNeitherSetsNorClearsTheDirtyMark) {
    Watch("gems", Gems().Record->OnChangeCurrency);
    // Fetching the cash record and saving first clears any mark the set-up left, so the next check
    // sees the effect of Earn alone.
    Cash();
    UserData::SaveIfDirty();

    EXPECT_EQ(Cash().Earn(40), (RewardResult{ItemType::Currency, "Cash", 40, "Stage_001"}));
    EXPECT_FALSE(UserData::Main().IsDirty());
    // The stage is ignored for gems: the 50 land in the shared amount, from which 30 are then
    // taken.
    UserData::GetCurrencyProvider(CurrencyType::Gem, "Stage_002").Earn(50);
    EXPECT_EQ(Gems().Consume(30), (RewardResult{ItemType::Currency, "Gem", 30, ""}));
    // Spending is not limited by the balance: 40 - 100 gives -60. The mark set by the gems must
    // outlast this change of cash.
    Cash().Consume(100);
    EXPECT_TRUE(UserData::Main().IsDirty());

    EXPECT_THAT(events, ElementsAre("gems Gem 50 50", "gems Gem 20 -30"));
    EXPECT_EQ(Cash().GetAmount(), -60);
    // Earning gems with Stage_002 named must not have created that stage. This is checked before
    // the next line asks for the stage's cash.
    EXPECT_EQ(UserData::Main().StageDataById().size(), 1);
    EXPECT_EQ(UserData::GetCurrencyProvider(CurrencyType::Cash, "Stage_002").GetAmount(), 0);
}

TEST_F(PlayerRecordsTest, AnAmountStopsAtTheTopOfItsRangeInsteadOfWrapping) {
    constexpr std::int64_t Top = std::numeric_limits<std::int64_t>::max();
    Watch("cash", Cash().Record->OnChangeCurrency);
    Cash().Earn(Top - 5);
    // Earn returns what was really added. Only 5 fit below the top, so the result and the event
    // say 5 and not 100.
    EXPECT_EQ(Cash().Earn(100).Amount, 5);
    EXPECT_EQ(Cash().GetAmount(), Top);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(fmt::format("cash Cash {} {}", Top - 5, Top - 5), fmt::format("cash Cash {} 5", Top)));
}

TEST_F(PlayerRecordsTest, DailyShopClaimsRunOutAndStartOver) {
    ShopTable::Install(
        {{"Limited", "", true, "ad", 1, 1}, {"Endless", "", true, "ad", 0, 0}, {"NoAd", "", true, "", 5, 5}});
    // Without an ad the product offers no daily claim, whatever its counts are.
    EXPECT_FALSE(Profile().CanReceiveDailyRewards("NoAd"));
    Profile().AddDailyAdsWatched("Endless");
    // A count of 0 means no limit, so an ad can still be watched after the first.
    EXPECT_TRUE(Profile().HasDailyAdsWatchCount("Endless"));

    Profile().AddDailyRewardsReceived("Limited");
    EXPECT_FALSE(Profile().HasDailyFreeRewardCount("Limited"));
    // The free claim is used up, but one claim by ad remains. Only when both are gone can nothing
    // be received.
    EXPECT_TRUE(Profile().CanReceiveDailyRewards("Limited"));
    Profile().AddDailyAdsWatched("Limited");
    EXPECT_FALSE(Profile().CanReceiveDailyRewards("Limited"));

    Profile().ResetAllDailyRewardsReceived();
    EXPECT_TRUE(Profile().HasDailyFreeRewardCount("Limited") && Profile().HasDailyAdsWatchCount("Limited"));
    // The reset starts the daily counts over but keeps the lifetime total of two ads.
    EXPECT_EQ(Profile().TotalRewardAdsWatched(), 2);
}

TEST_F(PlayerRecordsTest, OnlyMissionsThatCanBeDoneAreDrawn) {
    using enum DailyMissionType;
    DailyMissionTable::Install({{"Restock", true, Restock, "StockFacility", "Toilet", 1, 1},
                                {"RoomService", false, Serve, "RoomService", "", 1, 2},
                                {"Level", false, ReachNewHotelLevel, "", "", 1, 3},
                                {"Vip", false, Serve, "VIP", "", 1, 4},
                                {"VipAgain", false, Serve, "VIP", "", 2, 5}});
    auto& toilet = Stage().GetOrCreateFacilityRoomData("Toilet_0", "Toilet");
    Quests().CreateDailyMission();
    // The toilet is not built and room service is not available, so their missions drop out.
    // VipAgain has the same type and target as Vip, and just one of the two is drawn.
    EXPECT_THAT(Quests().DailyMissions(), ElementsAre(Key("Level"), Key("Vip")));

    toilet.LevelUp();
    Stage().SetRoomServiceAvailable(true);
    // This takes the level as far as it goes for now, so the level mission can no longer be done
    // and disappears from the next draw.
    Level().AddExp(30);
    Quests().CreateDailyMission();
    EXPECT_THAT(Quests().DailyMissions(), ElementsAre(Key("Restock"), Key("RoomService"), Key("Vip")));
}

TEST_F(PlayerRecordsTest, TheHotelLevelMissionIsDrawnExactlyWhileALevelUpLiesAhead) {
    // A mission of one level and one of two, as the game's own table has them.
    constexpr int Amounts[] = {1, 2};
    // Installs a table with just this mission and draws anew, so the answer holds for the
    // experience of the moment.
    const auto isDrawn = [&](int amount) {
        DailyMissionTable::Install({{"Level", false, DailyMissionType::ReachNewHotelLevel, "", "", amount, 1}});
        Quests().CreateDailyMission();
        return Quests().DailyMissions().contains("Level");
    };
    Watch("level up", Level().OnStageLevelUp);

    // Each prestige is walked one point of experience at a time, for as long as experience comes.
    for (int prestige = 0; prestige <= Consts::MaxPrestigeCount; ++prestige, Level().SetPrestigeLevelUp()) {
        // How many level-ups lie ahead is known only after the walk. So the draws are noted along
        // the way and judged afterwards.
        std::vector<std::pair<int, std::vector<bool>>> isDrawnAt;
        std::vector<int> levelUps;
        while (true) {
            isDrawnAt.emplace_back(Level().Exp(), std::vector<bool>());
            for (const int amount : Amounts) isDrawnAt.back().second.push_back(isDrawn(amount));
            const auto gained = Level().AddExp(1);
            // Experience stops coming in either of two ways: no result, or a result of 0.
            if (!gained || gained->Amount == 0) break;
            if (!TakeEvents().empty()) levelUps.push_back(Level().Exp());
        }
        for (const auto& [exp, drawn] : isDrawnAt) {
            // Only level-ups at a higher experience lie ahead. With level-ups at 10 and 20, one is
            // left at experience 10, so the mission of one level is drawn and that of two is not.
            const auto ahead = std::ranges::count_if(levelUps, [exp](int levelUp) { return levelUp > exp; });
            for (std::size_t i = 0; i < drawn.size(); ++i)
                EXPECT_EQ(drawn[i], Amounts[i] <= ahead)
                    << "prestige " << prestige << ", experience " << exp << ", amount " << Amounts[i];
        }
    }
    // Confirms that the walk went through all levels and did not stop early.
    EXPECT_EQ(Level().Level(), StageLevelTable::Instance().GetMaxLevel("Stage_001"));
}

TEST_F(PlayerRecordsTest, LaterStagesFillUpTheMissionsToFive) {
    std::vector<DailyMissionRow> rows;
    // Each mission has its own target, so none is ruled out as a double. The last value splits the
    // nine into three groups of three.
    for (int i = 0; i < 9; ++i)
        rows.push_back({std::to_string(i), false, DailyMissionType::CleanUp, std::to_string(i), "", 1, 1 + i % 3});
    DailyMissionTable::Install(rows);
    Quests().CreateDailyMission();
    EXPECT_EQ(Quests().DailyMissions().size(), 5);

    UserData::Main().EnterStage("Stage_002");
    Quests().CreateDailyMission();
    // The first stage gets five missions, the second only three, as many as there are groups.
    EXPECT_EQ(Quests().DailyMissions().size(), 3);
}

TEST_F(PlayerRecordsTest, TheHotelsDeedsCompleteMissionsOnce) {
    using enum DailyMissionType;
    DailyMissionTable::Install({{"Hire", false, Hire, "Cleaner", "", 1, 1},
                                {"Train", false, Upgrade, "Cleaner", "", 1, 2},
                                {"Build", false, Upgrade, "GuestRoom", "", 1, 3},
                                {"Expand", false, ReachNewArea, "", "", 2, 4}});
    Quests().CreateDailyMission();
    Watch("done", Quests().OnCompleteMission);

    // The first level counts as hiring, the second as training. The third must not complete the
    // training again or push its progress past 1.
    for (int level = 1; level <= 3; ++level) Stage().GetOrCreateUnitData("Cleaner_0", "Cleaner").LevelUp();
    Stage().UnlockArea("Area_1");
    // The same area counts once, so the mission that asks for two areas stays open.
    Stage().UnlockArea("Area_1");
    // Unlike a worker's first level, the first level of a room already counts as an upgrade.
    Stage().GetOrCreateGuestRoomData("GuestRoom_1", "GuestRoom").LevelUp();
    EXPECT_THAT(events, ElementsAre("done Hire", "done Train", "done Build"));
    EXPECT_EQ(Quests().DailyMissions().at("Train"), 1);

    for (const char* id : {"Hire", "Train", "Build"}) {
        EXPECT_TRUE(Quests().CanReceiveMissionReward(id));
        Quests().SetReceivedDailyMissionReward(id);
    }
    EXPECT_FALSE(Quests().HasAnyReceivableDailyMissionReward());
}

TEST_F(PlayerRecordsTest, LoginDaysCountOncePerDateInACycleOfSeven) {
    for (int day = 1; day <= 8; ++day) {
        // The first number runs in the cycle and the second in total, so day 8 is written as 1 and
        // 8.
        const LoginDays expected{day == 8 ? 1 : day, day};
        // Today's days are already right before they are recorded, and recording them twice on one
        // date changes nothing.
        EXPECT_EQ(Quests().GetLoginDays(), expected);
        Quests().UpdateLoginDays();
        Quests().UpdateLoginDays();
        EXPECT_FALSE(Quests().CanReceiveTodaysReward());
        EXPECT_EQ(Quests().GetLoginDays(), expected);
        // After day 3 four dates are missed, yet the next login is day 4: a gap neither resets the
        // count nor adds to it.
        Time::Advance(day == 3 ? 5 * Day : Day);
    }
    // Seven steps of one day and one of five make 12 days, and the first day counts as 1.
    EXPECT_EQ(Timers().CohortDay(), 13);
}

TEST_F(PlayerRecordsTest, TimersAreLengthenedAndRetired) {
    const TimeSpan ten = TimeSpan::FromSeconds(10);
    Timers().OnSessionTimeOut.Connect(*this, [this](const std::string& key) {
        // The listener looks the timer up while the signal runs. The key expected below means that
        // a timer is still there when its end is announced and is removed afterwards.
        events.push_back(Timers().GetSessionTimeOrNull(key) ? key : "already gone");
    });
    Watch("real", Timers().OnRealTimeOut);

    Timers().AddRealTime("BuffTime_Fast", ten);
    // A real-time timer alone does not switch the boost on; only the session timer of that name
    // does.
    EXPECT_FALSE(Timers().HasBuff(BuffType::SpeedBoost));
    Timers().AddSessionTime("BuffTime_Fast", ten);
    Timers().UpdateAllSessionTimes(4);
    // Adding lengthens what is left: the session timer has 10 - 4 + 10 = 16 seconds, the real one
    // 20.
    Timers().AddSessionTime("BuffTime_Fast", ten);
    Timers().AddRealTime("BuffTime_Fast", ten);

    Time::Advance(19);
    // One second remains on each timer, so the boost still runs and nothing is announced.
    Timers().UpdateAllSessionTimes(15);
    Timers().UpdateAllRealTimes();
    EXPECT_TRUE(Timers().HasBuff(BuffType::SpeedBoost));
    EXPECT_THAT(events, IsEmpty());

    Time::Advance(1);
    Timers().UpdateAllSessionTimes(1);
    Timers().UpdateAllRealTimes();
    EXPECT_THAT(events, ElementsAre("BuffTime_Fast", "real BuffTime_Fast"));
    EXPECT_TRUE(Timers().SessionTimeKeys().empty() && Timers().RealTimeKeys().empty());
}

TEST_F(PlayerRecordsTest, OnlyAStartedTutorialIsRecordedAsComplete) {
    auto& tutorials = UserData::GetFromMain<UserTutorialData>();
    Watch("complete", tutorials.OnTutorialComplete);
    // A tutorial that was started but not completed may be started again.
    EXPECT_TRUE(tutorials.TryStartTutorial("K") && tutorials.TryStartTutorial("K"));
    tutorials.CompleteTutorial("K");
    // L was never started. Its completion is announced all the same, but leaves no record.
    tutorials.CompleteTutorial("L");

    EXPECT_THAT(events, ElementsAre("complete K", "complete L"));
    EXPECT_THAT(tutorials.TutorialPendings(), ElementsAre(testing::FieldsAre("K", TutorialStatus::Complete)));
    EXPECT_FALSE(tutorials.TryStartTutorial("K"));
}

TEST_F(PlayerRecordsTest, CostumesGiveEffectsWhenOwnedWornAndCollected) {
    Watch("collection", Growth().OnChangeCostumeCollection);
    Watch("costume", Growth().OnChangeCostume);
    const auto tipBonus = [] { return Growth().GetAvatarEffects(UpgradeType::TipBonus); };

    // Chef is not owned yet, so this has no effect and raises no event.
    Growth().EquipCostume("Chef");
    Growth().AcquireCostume("Chef");
    EXPECT_TRUE(Growth().IsAnyNewCostume());
    EXPECT_EQ(tipBonus(), 1);
    Growth().EquipCostume("Chef");
    // Owning Chef gives 1, and wearing it adds 10.
    EXPECT_EQ(tipBonus(), 11);
    EXPECT_THAT(TakeEvents(), ElementsAre("collection Kitchen", "costume Chef"));

    Growth().AcquireCostume("Baker");
    Growth().EquipCostume("Baker");
    // Owning both gives 1 + 2, the completed collection 100, and wearing Baker 20, which makes
    // 123.
    EXPECT_EQ(tipBonus(), 123);
    // The piece that completes the collection raises its signal twice, the first piece only once.
    EXPECT_THAT(TakeEvents(), ElementsAre("collection Kitchen", "collection Kitchen", "costume Baker"));
    // The bonus of the collection is counted as part of owning the piece: 1 + 100.
    EXPECT_EQ(AvatarEffectInfo::GetCostumeEffectInfo("Chef")
                  .EffectValues[AvatarEffectType::Possession][UpgradeType::TipBonus],
              101);
    EXPECT_THAT(AvatarEffectInfo::GetCostumeEffectInfo("Chef").GetDescriptions(),
                ElementsAre(testing::FieldsAre("UIAtlas[tip]", "AvatarPossessionEffectDesc"),
                            testing::FieldsAre("UIAtlas[tip]", "AvatarEquipEffectDesc")));

    Growth().EquipCostume("None");
    // Only the 20 for wearing Baker go away; what comes from owning stays.
    EXPECT_EQ(tipBonus(), 103);
}

TEST_F(PlayerRecordsTest, OnlyKnownSkinsAreAcquiredAndOnlyOwnedOnesWorn) {
    Watch("skin", Growth().OnChangeSkin);
    EXPECT_ANY_THROW(Growth().AcquireSkin("Dragon"));
    // Cat_Black is known but not owned yet, and Cat_White is owned from the start. Neither call
    // may announce a change.
    Growth().EquipSkin("Cat_Black");
    Growth().EquipSkin("Cat_White");
    EXPECT_THAT(events, IsEmpty());

    Growth().AcquireSkin("Cat_Black");
    Growth().EquipSkin("Cat_Black");
    EXPECT_THAT(events, ElementsAre("skin Cat_Black"));
    EXPECT_THAT(Growth().GetOwnedSkins(), ElementsAre("Cat_White", "Cat_Black"));
}

} // namespace
} // namespace velmora
