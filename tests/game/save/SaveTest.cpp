/*
 * Gives each save test the same small world: both clocks at one noon and tables with two hotels
 * and a few upgrades, skins and costumes. The fixture's constructor calls BeginRun, and Restart
 * calls it again after EndRun, so a restarted game also goes back to noon. Expected values in the
 * tests are worked out from these rows, and a changed number here changes them.
 */
#include "game/save/SaveTest.h"

namespace velmora {
namespace {

// Stage_001 has three prestiges, counted from 0, while Stage_002 has one and no hotel after it.
void InstallHotels() {
    using enum GuestRoomDesignType;
    // The last number caps the idle earnings of the hotel, so the first one stops at 1000.
    StageInfoTable::Install({{"Stage_001", "", 1000}, {"Stage_002", "", 5000}});
    // The last number is a running total of experience, not the amount for one level: in
    // Stage_001, level 2 begins at 10, level 3 at 20 and level 4 at 30. The number before it is
    // the prestige that the level belongs to.
    StageLevelTable::Install({{1, "Stage_001", 1, 0, 10},
                              {2, "Stage_001", 2, 0, 20},
                              {3, "Stage_001", 3, 0, 30},
                              {4, "Stage_001", 4, 1, 40},
                              {5, "Stage_001", 5, 1, 50},
                              {6, "Stage_001", 6, 2, 60},
                              {7, "Stage_002", 1, 0, 10},
                              {8, "Stage_002", 2, 0, 20}});
    // The first factor multiplies the prices of footholds, and the last number is the level that a
    // prestige asks for, 3 in the first hotel's first.
    PrestigeTable::Install({{1, "Stage_001", 0, 1, 1, 1, 3},
                            {2, "Stage_001", 1, 1.5F, 1, 1.5F, 5},
                            {3, "Stage_001", 2, 1.15F, 1, 2, 99},
                            {4, "Stage_002", 0, 1, 1, 1, 2}});

    // The idle rates of the first hotel's rooms are 120, 200 and 400 an hour, and 30 for a toilet.
    RoomInfoTable::Install({{1, "Stage_001", 1, NormalA, 2, 0, 120, 10, 100},
                            {2, "Stage_001", 2, NormalB, 3, 0, 200, 20, 100},
                            {3, "Stage_001", 3, NormalA, 4, 0, 400, 40, 100},
                            {4, "Stage_002", 1, NormalA, 2, 0, 500, 50, 100}});
    FacilityRoomInfoTable::Install({{1, "Stage_001", "Toilet", 5, 60, 50}});
    RoomTable::Install({{"1", "Stage_001", "GuestRoom_0", "GuestRoom", 2},
                        {"2", "Stage_001", "GuestRoom_0", "GuestRoom", 3},
                        {"3", "Stage_001", "Toilet_0", "Toilet", 1},
                        {"4", "Stage_001", "Toilet_1", "Toilet", 1},
                        {"5", "Stage_002", "GuestRoom_0", "GuestRoom", 1}});
    // Raises the cap of the first hotel from 1000 to 1080.
    IdleEarningsUpgradeTable::Install({{"1", "Stage_001", "Night", 0, 80}});
    // The price of Foothold_3 is 2^24 + 1, the first whole number that a float cannot hold.
    FootholdTable::Install({{"1", "Stage_001", "Foothold_1", "", 3},
                            {"2", "Stage_001", "Foothold_2", "", 250},
                            {"3", "Stage_001", "Foothold_3", "", 16'777'217}});
}

void InstallGrowth() {
    using enum UpgradeType;
    AbilityInfoTable::Install({{TotalIncomeBonus, 0},
                               {CarrySlotCount, 3},
                               {MoveSpeed, 4},
                               {CashCollectRange, 1},
                               {TipBonus, 0, "UIAtlas[tip]"},
                               {CleanSpeed, 1},
                               {CleanRange, 1},
                               {CounterBonus, 0}});
    AbilityUpgradeTable::Install(
        {{2, MoveSpeed, false, 0, 10}, {3, TotalIncomeBonus, false, 0, 2}, {4, MoveSpeed, false, 0, 25}});
    BuffTable::Install({{"Fast", BuffType::SpeedBoost, "", 1.5F}, {"Faster", BuffType::SpeedBoost, "", 2}});
    // Cat_White is the skin that a player has when the save says nothing of skins.
    SkinTable::Install({{.Id = "Cat_White", .PossessionEffectValue = 99},
                        {.Id = "Cat_Black", .PossessionEffectType = CounterBonus, .PossessionEffectValue = 5}});
    CostumeTable::Install({{"None", "", "None"},
                           {"Chef", "", "Kitchen", TipBonus, "", 1, TipBonus, 10},
                           {"Baker", "", "Kitchen", TipBonus, "", 2, TipBonus, 20}});
    CostumeCollectionTable::Install({{"None"}, {"Kitchen", "", true, TipBonus, 100}});
}

} // namespace

// The two clocks must start together, as tests move them apart on purpose.
void SaveTest::BeginRun() {
    const DateTime noon(2025, 1, 1, 12);
    WallClock::Set(noon);
    ServerTime::Sync(noon);
    InstallHotels();
    InstallGrowth();
}

} // namespace velmora
