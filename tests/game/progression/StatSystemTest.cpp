/*
 * Builds up saved progress, such as abilities, costumes, prestige, boosts and rooms, and checks
 * the stats and idle earnings that follow from it, with expected sums split into their parts.
 */
#include "game/progression/StatSystem.h"

#include "game/save/SaveTest.h"

namespace velmora {
namespace {

using StatSystemTest = SaveTest;
using StatSystem::GetValue;
using StatSystem::GetValueToLong;

TEST_F(StatSystemTest, BonusesChainIntoChargesAndTips) {
    Growth().LevelUpAbility();
    Growth().LevelUpAbility();
    Growth().AcquireSkin("Cat_Black");
    Growth().AcquireCostume("Chef");
    Level().SetPrestigeLevelUp();

    EXPECT_EQ(GetValue(StatType::CounterBonus), 2 + 5);
    // The counter bonus of 7 counts as percent: 110 + 7.7 = 117.7, cut to 117.
    EXPECT_EQ(GetValueToLong(StatType::RoomCharge, RoomChargeStatParam{110}), 117);
    EXPECT_DOUBLE_EQ(GetValue(StatType::RoomTip, RoomTipAmountStatParam{100}), 100 + 2 + 1 + 50);
    EXPECT_EQ(GetValue(StatType::RoomServiceTip, RoomServiceTipAmountStatParam{10}), 25);
    // A parameter of the wrong kind for the stat gives 0 instead of an error.
    EXPECT_EQ(GetValue(StatType::RoomTip, RoomChargeStatParam{100}), 0);
}

TEST_F(StatSystemTest, TheStrongestRunningBoostAddsToTheLatestAbility) {
    EXPECT_EQ(GetValue(StatType::MoveSpeed), 4);
    while (!Growth().IsAbilityMaxLevel()) Growth().LevelUpAbility();
    EXPECT_EQ(GetValue(StatType::MoveSpeed), 5);

    Timers().AddSessionTime("BuffTime_Fast", TimeSpan::FromSeconds(20));
    Timers().AddSessionTime("BuffTime_Faster", TimeSpan::FromSeconds(10));
    // The ability gives 5 and the stronger boost 4; the weaker one's 2 is not added. After ten
    // seconds only the weaker one still runs, giving 5 + 2 = 7.
    EXPECT_EQ(GetValue(StatType::MoveSpeed), 9);
    Timers().UpdateAllSessionTimes(10);
    EXPECT_EQ(GetValue(StatType::MoveSpeed), 7);

    Timers().AddSessionTime("BuffTime_Faster", TimeSpan::FromSeconds(10));
    Profile().SetNoLimitBoostPurchased(true);
    // Once the unlimited boost is bought the result is 7, although the stronger boost was just
    // started again.
    EXPECT_EQ(GetValue(StatType::MoveSpeed), 7);
}

TEST_F(StatSystemTest, IdleEarningsFollowTheBuiltRoomsAndThePrestige) {
    Stage().GetOrCreateFacilityRoomData("Toilet_0", "Toilet").LevelUp();
    // Created but never levelled up, this room adds nothing.
    Stage().GetOrCreateFacilityRoomData("Toilet_1", "Toilet");
    Stage().GetOrCreateRestrictedRoomData("Warehouse", "Warehouse").LevelUp();
    EXPECT_EQ(Stage().IdleEarningsPerHour(), 120 + 30);
    Stage().TryGetGuestRoomData("GuestRoom_0")->LevelUp();
    EXPECT_EQ(Stage().IdleEarningsPerHour(), 30);

    Level().SetPrestigeLevelUp();
    EXPECT_EQ(Stage().IdleEarningsPerHour(), 120 + (400 + 2 * 30) / 5);
}

} // namespace
} // namespace velmora
