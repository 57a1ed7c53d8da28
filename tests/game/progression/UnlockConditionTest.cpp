/*
 * Checks unlock conditions at two levels: asked directly through IsUnlock, and watched by
 * behaviours and red dots placed in a scene. Watchers follow changes of the user data between
 * InitOnStageEnter and ClearOnStageExit, so the tests place them, enter the stage and then change
 * the data. The fixture records what behaviours announce in one shared list, which shows both the
 * order of changes and any announcement too many.
 */
#include "game/foundation/Translation.h"
#include "game/progression/RedDot.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"
#include "game/tables/AbilityUpgradeTable.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/ShopTable.h"
#include "game/tables/StageLevelTable.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using enum ConditionType;
using UnlockConditionSystem::IsUnlock;
using UserData::GetFromMain;

// Being Referable lets the fixture itself be the receiver of the signals it connects to.
class UnlockConditionTest : public WorldTest, public Referable {
protected:
    UnlockConditionTest() {
        std::vector<StageLevelRow> levels;
        // Levels 1 to 3 belong to prestige 0 and levels 4 to 6 to prestige 1, because the
        // comparison yields 0 or 1.
        for (int level = 1; level <= 6; ++level) levels.push_back({level, "Stage_001", level, level > 3, level * 10});
        levels.push_back({7, "Stage_002", 1, 0, 10});
        StageLevelTable::Install(levels);
        PrestigeTable::Install({{1, "Stage_001", 0, 1, 1, 1, 3}, {2, "Stage_001", 1, 1, 1, 1, 99}});
        FootholdTable::Install({{.Id = "1", .StageId = "Stage_001", .FootholdId = "Pad", .Price = 10}});
        AbilityUpgradeTable::Install({{.Level = 2, .Price = 5}});
    }

    static UserStageData& Stage() { return UserData::Main().CurrentStage(); }
    static UserStageLevelData& Level() { return UserData::GetFromStage<UserStageLevelData>(); }
    static CurrencyProvider Tokens() { return UserData::GetCurrencyProvider(CurrencyType::FishToken); }

    /// Its changes are added to `changes`.
    UnlockConditionBehaviour& PlaceBehaviour(const std::string& fields) {
        auto& behaviour = *Place("UnlockConditionBehaviour: " + fields).GetComponent<UnlockConditionBehaviour>();
        // Stores the state as it is when the signal comes, so the list reads as the sequence of
        // announced states.
        behaviour.OnUnlock.Connect(*this, [this, &behaviour] { changes.push_back(behaviour.IsUnlock()); });
        return behaviour;
    }

    RedDot& PlaceDot(const std::string& conditions) {
        return *Place("{ RedDot: { model: Dot, soUnlockConditionObjects: " + conditions +
                      " }, children: [{ name: Dot }] }")
                    .GetComponent<RedDot>();
    }

    // Child 0 is the dot's model. Its own active flag is read, so a hidden parent does not change
    // the answer.
    static bool Shows(const RedDot& dot) { return dot.Object().Child(0).IsActiveSelf(); }

    std::vector<bool> changes;
};

TEST_F(UnlockConditionTest, AStageLevelCountsWithinItsPrestigeAndWaitsForItsPopup) {
    Level().AddExp(20);
    EXPECT_TRUE(IsUnlock(StageLevel, "", "3"));
    EXPECT_FALSE(IsUnlock(StageLevel, "", "4"));
    // The level is reached in Stage_001, which is the current stage, and does not count for
    // another one.
    EXPECT_FALSE(IsUnlock(StageLevel, "", "3", "Stage_002"));
    // A value that is not a number throws rather than counting as not reached.
    EXPECT_ANY_THROW(IsUnlock(StageLevel, "", "three"));

    // The level is already reached, but the condition stays closed until the level-up in progress
    // is over.
    Level().IsInLevelUpProgress = true;
    EXPECT_FALSE(IsUnlock(StageLevel, "", "3"));
    Level().IsInLevelUpProgress = false;

    Level().SetPrestigeLevelUp();
    Level().AddExp(10);
    // After the prestige the count starts anew: the 3 reached before no longer satisfies a
    // condition of 3.
    EXPECT_TRUE(IsUnlock(StageLevel, "", "2"));
    EXPECT_FALSE(IsUnlock(StageLevel, "", "3"));

    // The pad names the level that the player sees, in the language of the moment.
    const auto text = UnlockConditionSystem::GetConditionLanguageCodeFunc({StageLevel, "", "3"});
    // The text function was made before the locale is set, so it must look the text up when it is
    // called. The condition's 3 is shown as 5 at this prestige.
    Translation::SetLocale(Translation::ISOCode::Default);
    EXPECT_EQ(text(""), Translation::GetFormat("StageLevelN", 5));
}

TEST_F(UnlockConditionTest, RoomsPadsAbilitiesAndFreeClaims) {
    EXPECT_TRUE(IsUnlock(RoomLevel, "GuestRoom_0", "1"));
    EXPECT_FALSE(IsUnlock(RoomLevel, "GuestRoom_0", "2"));
    // A room that does not exist fails even for level 0; it is not taken as a room of level 0.
    EXPECT_FALSE(IsUnlock(RoomLevel, "Nowhere", "0"));

    auto& pad = Stage().GetUnlockFootholdDataById("Pad");
    pad.PayToFoothold(10);
    // The pad is fully paid, but as long as 1 of the 10 is held back it does not count as
    // unlocked.
    pad.FreezeAmount(1);
    EXPECT_FALSE(IsUnlock(UnlockFoothold, "Pad"));
    pad.MeltAmount(1);
    EXPECT_TRUE(IsUnlock(UnlockFoothold, "Pad"));

    Tokens().Earn(5);
    EXPECT_TRUE(IsUnlock(CanAbilityLevelUp, ""));
    // The table ends with level 2, so after this there is no further level to buy.
    GetFromMain<UserGrowthData>().LevelUpAbility();
    EXPECT_FALSE(IsUnlock(CanAbilityLevelUp, ""));

    ShopTable::Install({{.Id = "gems", .AdId = "ad", .DailyFreeCount = 1, .ShopCategory = ShopCategory::Gem},
                        {.Id = "daily", .AdId = "ad", .DailyFreeCount = 1, .ShopCategory = ShopCategory::Daily}});
    EXPECT_TRUE(IsUnlock(AnyDailyFreeShop, ""));
    // Claiming the daily product closes the general condition although the gems are still free, as
    // the last check shows. The general condition thus leaves the gem category out.
    GetFromMain<UserProfileData>().AddDailyRewardsReceived("daily");
    EXPECT_FALSE(IsUnlock(AnyDailyFreeShop, ""));
    EXPECT_TRUE(IsUnlock(DailyFreeShopProduct, "gems"));
}

TEST_F(UnlockConditionTest, ABehaviourAnnouncesEachChangeOfItsCombinedState) {
    // An empty list counts as unlocked with either operator, while an empty entry in the list
    // keeps the behaviour locked.
    EXPECT_TRUE(PlaceBehaviour("{ operatorType: OR }").IsUnlock());
    EXPECT_TRUE(PlaceBehaviour("{ operatorType: AND }").IsUnlock());
    EXPECT_FALSE(PlaceBehaviour("{ soUnlockConditionObjects: [~] }").IsUnlock());
    PlaceBehaviour(R"({ operatorType: AND, soUnlockConditionObjects: [
        { conditionType: UnlockFoothold, targetTag: Pad }, { conditionType: CanAbilityLevelUp } ] })");
    UnlockConditionSystem::InitOnStageEnter(Stage());

    // Five tokens meet one of the two conditions joined by AND, so nothing may be announced yet.
    Tokens().Earn(5);
    EXPECT_TRUE(changes.empty());
    Stage().GetUnlockFootholdDataById("Pad").PayToFoothold(10);
    Stage().GetUnlockFootholdDataById("Pad").UnlockFoothold();
    UnlockConditionSystem::UpdateUnlockCondition();
    // Four tokens are left, below the price of 5, so the state falls back without an explicit
    // update.
    Tokens().Consume(1);
    EXPECT_EQ(changes, (std::vector{true, false}));

    UnlockConditionSystem::ClearOnStageExit();
    // This brings the tokens back to 5 and would open the condition again, but after
    // ClearOnStageExit nobody is told.
    Tokens().Earn(1);
    EXPECT_EQ(changes.size(), 2U);
}

TEST_F(UnlockConditionTest, WhatAChangeOpensMayRegisterDuringTheRefresh) {
    const std::string fields =
        "{ soUnlockConditionObjects: [{ conditionType: RoomLevel, targetTag: GuestRoom_0, value: 2 }] }";
    // The listener places twenty more behaviours while the refresh is still going through the
    // registered ones. The second behaviour must still get its turn, and the new ones start
    // unlocked and so announce nothing.
    PlaceBehaviour(fields).OnUnlock.Connect(*this, [&] {
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(PlaceBehaviour(fields).IsUnlock());
    });
    PlaceBehaviour(fields);
    UnlockConditionSystem::InitOnStageEnter(Stage());

    Stage().TryGetRoomData("GuestRoom_0")->LevelUp();
    EXPECT_EQ(changes, (std::vector{true, true}));
}

TEST_F(UnlockConditionTest, TheOldSceneIsNotJudgedByTheNextHotel) {
    // Ten points reach level 2, so the behaviour is already open when the stage is entered.
    Level().AddExp(10);
    PlaceBehaviour("{ soUnlockConditionObjects: [{ conditionType: StageLevel, value: 2 }] }");
    UnlockConditionSystem::InitOnStageEnter(Stage());

    // The stage changes without ClearOnStageExit, and earning a token then sets off a refresh.
    // Judged by Stage_002, still at level 1, the old behaviour would announce that it closed.
    UserData::Main().EnterStage("Stage_002");
    Tokens().Earn(1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UnlockConditionTest, ARedDotCatchesUpAfterBeingHiddenAndAfterAStageChange) {
    RedDot& dot = PlaceDot("[{ conditionType: CanAbilityLevelUp }]");
    UnlockConditionSystem::InitOnStageEnter(Stage());
    EXPECT_FALSE(Shows(dot));

    dot.Object().SetActive(false);
    // The tokens come while the dot is inactive, so it has to check its condition anew when it
    // becomes active.
    Tokens().Earn(5);
    dot.Object().SetActive(true);
    EXPECT_TRUE(Shows(dot));

    UnlockConditionSystem::ClearOnStageExit();
    UnlockConditionSystem::InitOnStageEnter(Stage());
    // The dot was not placed again after the stage change, yet it must still follow the tokens.
    Tokens().Consume(5);
    EXPECT_FALSE(Shows(dot));
}

TEST_F(UnlockConditionTest, AReusedRedDotFollowsOnlyItsNewItem) {
    RedDot& dot = PlaceDot("[]");
    UnlockConditionSystem::InitOnStageEnter(Stage());
    dot.SetClassUnlockCondition(NewSkinItem, "Cat_Ginger");
    // The second call replaces the first condition instead of adding to it, so acquiring
    // Cat_Ginger must leave the dot off.
    dot.SetClassUnlockCondition(NewSkinItem, "Cat_Tabby");

    GetFromMain<UserGrowthData>().AcquireSkin("Cat_Ginger");
    EXPECT_FALSE(Shows(dot));
    GetFromMain<UserGrowthData>().AcquireSkin("Cat_Tabby");
    EXPECT_TRUE(Shows(dot));
}

} // namespace
} // namespace velmora
