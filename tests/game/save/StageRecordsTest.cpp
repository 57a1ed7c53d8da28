/*
 * Checks the rules of one hotel's records: levels and prestiges, rooms, footholds, stock and idle
 * earnings. The tests act on the current hotel of a new player, and expected numbers are worked
 * out from the fixture's tables. Time moves only when a test advances it, and earnings are brought
 * up to date by an explicit UpdateIdleEarnings.
 */
#include "game/save/SaveTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StageRecordsTest = SaveTest;

constexpr double Hour = 3600;

// 9 and 11 make 20, which is level 3, the top of the first prestige. Of the next 25 just 10 are
// counted, since experience stops at 30, yet the result still reports 25. After that a gift counts
// for nothing.
TEST_F(StageRecordsTest, ExperienceStopsAtTheTopOfEachPrestige) {
    Watch("exp", Level().OnChangeExp);
    Watch("level", Level().OnStageLevelUp);
    Watch("top", Level().OnReachedMaxLevelInPrestige);

    EXPECT_EQ(Level().AddExp(-5)->Amount, 0);
    Level().AddExp(9);
    Level().AddExp(11);
    EXPECT_EQ(Level().AddExp(25), (RewardResult{ItemType::Exp, "", 25, "Stage_001"}));
    EXPECT_EQ(Level().AddExp(1)->Amount, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("exp 0 9", "exp 9 11", "level 3", "top", "exp 20 10", "level 4"));

    Level().SetPrestigeLevelUp();
    // The second prestige stops at a total of 50, which is level 6. That is the hotel's last row,
    // and from there AddExp gives no result at all instead of an amount of 0.
    Level().AddExp(99);
    EXPECT_EQ(Level().Level(), 6);
    EXPECT_EQ(Level().AddExp(1), std::nullopt);
}

// 20 experience is level 3, as the first hotel asks, but the next hotel must be unlocked too. The
// second is the last one, so level 2 is enough there.
TEST_F(StageRecordsTest, APrestigeNeedsTheLevelAndTheNextStageUnlessItIsTheLast) {
    Level().AddExp(20);
    EXPECT_FALSE(Level().PrestigeAvailable());
    UserData::Main().UnlockStage("Stage_002");
    EXPECT_TRUE(Level().PrestigeAvailable());

    UserData::Main().EnterStage("Stage_002");
    EXPECT_FALSE(Level().PrestigeAvailable());
    Level().AddExp(10);
    EXPECT_TRUE(Level().PrestigeAvailable());
    EXPECT_EQ(UserData::Main().StageDataById().size(), 2);
}

TEST_F(StageRecordsTest, APrestigeEmptiesTheHotelAndKeepsItsEarnings) {
    // Holds on to the room's record across the prestige. Raising its level afterwards must not
    // touch the new room of the same name.
    const Ref oldRoom = Stage().GetOrCreateGuestRoomData("GuestRoom_0", "GuestRoom");
    Stage().GetOrCreateFacilityRoomData("Toilet_0", "Toilet").LevelUp();
    Stage().GetOrCreateUnitData("Cleaner_0", "Cleaner").LevelUp();
    Stage().GetOrCreateStockFacilityStateData("Toilet_0", 1).Restock(2, 6);
    Stage().GetUnlockFootholdDataById("Foothold_1").PayToFoothold(3);
    Stage().SetBillStackAmount("Counter", 5);
    Stage().UnlockArea("Area_1");
    Stage().SetRoomServiceAvailable(true);
    Cash().Earn(70);
    Level().AddExp(30);

    EXPECT_EQ(Level().SetPrestigeLevelUp(), 1);
    oldRoom->LevelUp();
    ASSERT_EQ(Stage().GetRoomDataList().size(), 1);
    EXPECT_EQ(Stage().TryGetRoomData("GuestRoom_0")->Level(), 1);
    EXPECT_EQ(Stage().GetUnlockedUnitCount("Cleaner"), 0);
    EXPECT_EQ(Stage().GetOrCreateStockFacilityStateData("Toilet_0", 1).CurrentAmount(), 0);
    EXPECT_THAT(Stage().GetUnlockFootholdDataList(), IsEmpty());
    EXPECT_EQ(Stage().GetBillStackAmountById("Counter"), 0);
    EXPECT_FALSE(Stage().IsAreaUnlocked("Area_1") || Stage().IsRoomServiceAvailable());
    EXPECT_EQ(Cash().GetAmount(), 70);

    // Level 4 counts as 2 within the second prestige, and converting 2 gives level 4 again.
    EXPECT_EQ(Level().ConvertPrestigeAppliedLevelToLevel(), 2);
    EXPECT_EQ(Level().ConvertLevelToPrestigeAppliedLevel(2), Level().Level());
    EXPECT_EQ(Level().SetPrestigeLevelUp(), 2);
    // The tables end at prestige 2, so a further call changes nothing.
    EXPECT_EQ(Level().SetPrestigeLevelUp(), 2);
}

TEST_F(StageRecordsTest, AnUpgradedRoomIsWorthNothingUntilItHasADesign) {
    auto& room = Stage().GetOrCreateGuestRoomData("GuestRoom_1", "GuestRoom");
    const auto worth = [&] { return std::tuple(room.GetLevelUpExp(), room.GetCharge(), room.GetTip()); };
    room.LevelUp();
    EXPECT_THAT(worth(), testing::FieldsAre(2, 120, 10));
    // Reaching level 2 leaves the room without a design. The row is found by level and design
    // together, so all three values are 0 until NormalB is chosen.
    room.LevelUp();
    EXPECT_TRUE(room.IsInLevelUpProgress());
    EXPECT_THAT(worth(), testing::FieldsAre(0, 0, 0));
    room.SetRoomDesignType(GuestRoomDesignType::NormalB);
    EXPECT_THAT(worth(), testing::FieldsAre(3, 200, 20));

    EXPECT_EQ(Stage().GetOrCreateFacilityRoomData("Toilet_0", "Toilet").GetCharge(), 60);
    EXPECT_EQ(Stage().GetOrCreateFacilityRoomData("Zoo_0", "Zoo").GetCharge(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("facility data 없음"));
}

// 16,777,217 becomes 16,777,216 as a float. With the factor 1.5, a price of 3 is 4.5 and goes down
// to 4. With 1.15, 250 is 287.5 in single precision and goes up to 288.
TEST_F(StageRecordsTest, PricesAreSinglePrecisionWithHalvesToEven) {
    const auto price = [](const char* id) { return Stage().GetUnlockFootholdDataById(id).Price(); };
    EXPECT_EQ(price("Foothold_3"), 16'777'216);
    Level().SetPrestigeLevelUp();
    EXPECT_EQ(price("Foothold_1"), 4);
    Level().SetPrestigeLevelUp();
    EXPECT_EQ(price("Foothold_2"), 288);
}

// Payments stop at the price, so 200 and 80 count as 250. While 50 of them are frozen the pad
// shows 200 of 250, or 0.8.
TEST_F(StageRecordsTest, APadShowsAPaymentOnceItHasLanded) {
    auto& pad = Stage().GetUnlockFootholdDataById("Foothold_2");
    pad.PayToFoothold(200);
    pad.PayToFoothold(80);
    pad.FreezeAmount(50);
    EXPECT_EQ(pad.AmountPaid(), 250);
    EXPECT_FLOAT_EQ(pad.VisualFillAmount(), 0.8F);
    EXPECT_FALSE(pad.IsAlreadyFullPaidForVisual());
    pad.MeltAmount(50);
    EXPECT_TRUE(pad.IsAlreadyFullPaidForVisual());
}

TEST_F(StageRecordsTest, StockStaysWithinItsBounds) {
    auto& stock = Stage().GetOrCreateStockFacilityStateData("Toilet_0", 1);
    EXPECT_EQ(stock.Id(), "Toilet_0_Facility_1");
    EXPECT_EQ(stock.Restock(9, 6), 6);
    EXPECT_EQ(stock.Consume(7), 0);
}

// The first room earns 120 an hour, so half an hour gives 60, and 59 seconds give 1.97, of which 1
// shows.
TEST_F(StageRecordsTest, IdleEarningsGrowInWholeAmountsUpToTheCap) {
    UserStageData& stage = Stage();
    const auto after = [&](double seconds) {
        Time::Advance(seconds);
        stage.UpdateIdleEarnings();
        return stage.SavedIdleEarnings();
    };
    EXPECT_EQ(after(Hour / 2), 60);
    EXPECT_EQ(after(59), 61);

    // A server clock set back by a day must neither take earnings away nor stop the next hour from
    // giving its 120.
    ServerTime::Sync(ServerTime::Now().AddDays(-1));
    EXPECT_EQ(after(0), 61);
    EXPECT_EQ(after(Hour), 181);

    stage.SetUpgradedIdleEarningsAddition("Unknown");
    // 181 and ten hours at 120 would be 1381, but the cap is 1000, and an unknown upgrade does not
    // raise it.
    EXPECT_EQ(after(10 * Hour), 1000);
    stage.SetUpgradedIdleEarningsAddition("Night");
    EXPECT_EQ(after(Hour), 1080);
    EXPECT_EQ(Cash().Record->GetCashBasedOnIdleEarnings(0.5F), 100);
}

TEST_F(StageRecordsTest, AStageEarnsNothingBeforeItHasBeenPlayed) {
    UserStageData& stage = UserData::Main().GetStageDataById("Stage_002");
    stage.UpdateIdleEarnings();
    EXPECT_EQ(stage.LastIdleEarningsCalculatedTime(), 0);

    UserData::Main().UnlockStage("Stage_002");
    EXPECT_EQ(UserData::Main().HighestStageId(), "Stage_002");
    Time::Advance(Hour);
    stage.UpdateIdleEarnings();
    // The hour before this does not count, as the hotel was unlocked but still new. Only the hour
    // after it earns, at 500.
    stage.SetIsNew(false);
    Time::Advance(Hour);
    stage.UpdateIdleEarnings();
    EXPECT_EQ(stage.SavedIdleEarnings(), 500);
}

} // namespace
} // namespace velmora
