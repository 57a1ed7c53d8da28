/*
 * Runs a small hotel in simulated time and checks who does its work: the player cleaning by
 * standing still, cleaners picking and losing targets, staff dress, hiring by pads, and the stack
 * of carried items. A test first sets the saved state, such as paid pads, then opens the hotel,
 * then lets time pass with RunFor, RunUntil or Step before it checks. Where a check follows a
 * change with no step between, the change itself must have had the effect.
 */
#include "SmallHotel.h"
#include "engine/core/Time.h"
#include "engine/path/PathGrid.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/rooms/CheckInFurniture.h"
#include "game/hotel/staff/CleanerUnit.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/StockItem.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserGrowthData.h"
#include "game/tables/UnitCostumeTable.h"

namespace velmora {
namespace {

using StaffTest = SmallHotel;

TEST_F(StaffTest, ThePlayerCleansByStandingStillAndGoesOnWhereItStopped) {
    OpenHotel();
    CleanableObject& bed = *RoomNo(0).CleanableObjects().front();
    bed.SetDirty(true);
    PutPlayerAt(bed.UnitPlaceHolder());
    // Half the cleaning time leaves the bed targeted but still dirty, so that the second half can
    // be timed below.
    RunFor(CleanableObject::Duration / 2);
    EXPECT_EQ(The<PlayerUnit>().TargetingObjectsCount(), 1);

    The<PlayerUnit>().SetIsRunning(true);
    RunFor(3);
    EXPECT_FALSE(RoomNo(0).CanCheckIn());

    The<PlayerUnit>().SetIsRunning(false);
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return RoomNo(0).CanCheckIn(); }));
    // Only the second half may be left. A restart from zero would take the full Duration and miss
    // the tolerance of 0.1 seconds.
    EXPECT_NEAR(Time::Now() - start, CleanableObject::Duration / 2, 0.1);
    EXPECT_EQ(The<PlayerUnit>().TargetingObjectsCount(), 0);
}

TEST_F(StaffTest, ACleanerCleansEveryLookOfItsOwnAreaAndGoesHome) {
    for (const char* pad : {SecondRoomPad, VipRoomPad, CleanerPad}) MarkPaid(pad);
    OpenHotel();
    CleanerUnit& cleaner = The<CleanerUnit>("Cleaner_0");
    const Vec2 home = cleaner.GetTransform().Position2D();
    // Room 2 gets dirty too, though it lies outside this cleaner's area. It must still be dirty at
    // the end.
    RoomNo(2).SetAllFurnitureDirty();

    using enum GuestRoomDesignType;
    for (const int level : {2, 3}) {
        for (const GuestRoomDesignType design : {NormalA, NormalB, Special}) {
            // Changing the look swaps the furniture, so the room is made dirty after the change.
            // Two levels with three designs give six looks in turn.
            RoomNo(0).ChangeCurrentRoomLayer(level, design);
            RoomNo(0).SetAllFurnitureDirty();
            RoomNo(1).SetAllFurnitureDirty();
            ASSERT_TRUE(RunUntil([] { return !RoomNo(0).IsDirty() && !RoomNo(1).IsDirty(); }, 40));
        }
    }
    // With rooms 0 and 1 clean, ten idle seconds give the cleaner time to walk back to where it
    // started.
    RunFor(10);
    EXPECT_LT(glm::distance(cleaner.GetTransform().Position2D(), home), 0.15F);
    EXPECT_EQ(cleaner.TargetingObjectsCount(), 0);
    EXPECT_TRUE(RoomNo(2).IsDirty());
}

TEST_F(StaffTest, ACleanerMovesOnWhenItsTargetIsCleanedOrReplaced) {
    for (const char* pad : {SecondRoomPad, CleanerPad}) MarkPaid(pad);
    OpenHotel();
    CleanerUnit& cleaner = The<CleanerUnit>("Cleaner_0");
    RoomNo(0).SetAllFurnitureDirty();
    RoomNo(1).SetAllFurnitureDirty();
    Step(5);
    // The target is cleaned by someone else. The cleaner must go on to the second object of room 0
    // before it turns to anything in room 1.
    cleaner.TargetObject()->SetDirty(false);
    Step(3);
    EXPECT_EQ(cleaner.TargetObject(), RoomNo(0).CleanableObjects()[1]);

    // Waiting until the cleaner has arrived makes the level-up take away furniture it is already
    // working at, not something it is still walking to.
    ASSERT_TRUE(RunUntil([&] { return cleaner.TargetingObjectsCount() > 0 && cleaner.IsReached(); }));
    RoomNo(0).LevelUp(GuestRoomDesignType::NormalA);
    // No step runs after LevelUp, so the target must be dropped by the level-up itself and not by
    // the cleaner's next update.
    EXPECT_EQ(cleaner.TargetingObjectsCount(), 0);
    EXPECT_TRUE(RunUntil([] { return !RoomNo(1).IsDirty(); }, 30));
}

TEST_F(StaffTest, ACleanerWhoseTargetWentWithItsRoomsOldLookTriesTheOtherRoomsFirst) {
    for (const char* pad : {SecondRoomPad, CleanerPad}) MarkPaid(pad);
    OpenHotel();
    CleanerUnit& cleaner = The<CleanerUnit>("Cleaner_0");
    // Tells by membership which room the present target belongs to. It is false for furniture of a
    // look that the room no longer has.
    const auto isIn = [&](const GuestRoom& room) {
        return std::ranges::count(room.CleanableObjects(), cleaner.TargetObject()) > 0;
    };
    // A look from the pool, which goes back to it whole.
    RoomNo(0).ChangeCurrentRoomLayer(2, GuestRoomDesignType::NormalA);
    RoomNo(0).SetAllFurnitureDirty();
    Step(5);
    ASSERT_TRUE(isIn(RoomNo(0)));

    RoomNo(0).ChangeCurrentRoomLayer(3, GuestRoomDesignType::NormalA);
    // Both rooms get dirty before the next step, so the cleaner can choose freely between them.
    RoomNo(0).SetAllFurnitureDirty();
    RoomNo(1).SetAllFurnitureDirty();
    // The wait ends at the first target in either room, so the next check sees which room was
    // tried first.
    ASSERT_TRUE(RunUntil([&] { return isIn(RoomNo(0)) || isIn(RoomNo(1)); }, 1));
    EXPECT_TRUE(isIn(RoomNo(1)));
    // Room 0 is only put off, not forgotten: both rooms must come clean in the end.
    EXPECT_TRUE(RunUntil([] { return !RoomNo(0).IsDirty() && !RoomNo(1).IsDirty(); }, 40));
}

TEST_F(StaffTest, StaffWearTheirUniformUnlessThePlayerWearsAWholeCollectionAndThenTheNextPiecesOfIt) {
    // The offset of the first level counts at every level.
    UnitCostumeTable::Install(
        {{1, "Cleaner", "White", 1, "Cleaner_White_Lv1", 2}, {2, "Cleaner", "White", 2, "Cleaner_White_Lv2", 0}});
    // Being hired and trained puts the cleaner at level 2, hence the Lv2 uniform in the checks
    // below.
    for (const char* pad : {CleanerPad, CleanerUpgradePad}) MarkPaid(pad);
    OpenHotel();
    const CostumeChanger& looks = The<CleanerUnit>("Cleaner_0").GetAnimalModel().GetCostumeChanger();
    auto& growth = UserData::GetFromMain<UserGrowthData>();
    for (const char* costume : {"Costume_Yukata", "Costume_Happi", "Costume_Bathrobe"}) growth.AcquireCostume(costume);
    growth.EquipCostume("Costume_Happi");
    EXPECT_EQ(looks.Costume(), "Cleaner_White_Lv2") << "three pieces of four";

    growth.AcquireCostume("Costume_Ninja");
    EXPECT_EQ(looks.Costume(), "Costume_Yukata") << "completing the collection dresses the staff at once";
    // Together with Happi giving Yukata above, these pairs form one ring of four: Yukata, Ninja,
    // Bathrobe, Happi and back to Yukata. In no case does the cleaner wear the player's own piece.
    const std::pair<const char*, const char*> cases[]{{"Costume_Yukata", "Costume_Ninja"},
                                                      {"Costume_Ninja", "Costume_Bathrobe"},
                                                      {"Costume_Bathrobe", "Costume_Happi"}};
    for (const auto& [worn, expected] : cases) {
        growth.EquipCostume(worn);
        EXPECT_EQ(looks.Costume(), expected) << worn;
    }
    // Owning the whole collection is not enough. Once the player wears none of it, the uniform
    // comes back.
    growth.UnequipCostume();
    EXPECT_EQ(looks.Costume(), "Cleaner_White_Lv2");
}

TEST_F(StaffTest, PadsPaidInOneFrameHireAndTrainAWorkerOnceEach) {
    OpenHotel();
    CleanerUnit& cleaner = The<CleanerUnit>("Cleaner_0");
    // The unit can be found before anyone has hired it; its model is just not active yet.
    EXPECT_FALSE(cleaner.GetAnimalModel().Object().IsActive());
    RoomNo(0).SetAllFurnitureDirty();

    Buy(CleanerPad);
    Buy(CleanerUpgradePad);
    EXPECT_TRUE(RunUntil([] { return !RoomNo(0).IsDirty(); }, 30));
    // One level comes from hiring and one from training. A level of 1 would mean a lost payment,
    // and 3 a pad applied twice.
    EXPECT_EQ(cleaner.Level(), 2);
    // Coming back must restore level 2 without applying the paid pads again.
    QuitAndReturn();
    EXPECT_EQ(The<CleanerUnit>("Cleaner_0").Level(), 2);
}

TEST_F(StaffTest, AStaffedHotelRunsByItselfAndLosesNoCash) {
    for (const char* pad : {SecondRoomPad, CleanerPad, FirstCashierPad, SecondCashierPad}) MarkPaid(pad);
    OpenHotel();
    const UnlockFoothold& pad = The<UnlockFoothold>(CleanerUpgradePad);
    std::int64_t earned = 0;
    for (int round = 0; round < 8; ++round) {
        // Even rounds stand at the bill stack to collect, odd rounds at the upgrade pad to pay, so
        // each place gets four of the eight rounds.
        PutPlayerAt(round % 2 == 0 ? The<HotelCounter>().GetBillStack().GetTransform() : pad.GetTransform());
        for (int second = 0; second < 45; ++second) {
            RunFor(1);
            // Cash is conserved: the amount in hand, the bills lying about and what the pad has
            // taken add up to all that was ever issued. With 30 issued, 10 in hand and 15 in
            // bills, the pad must have taken 5. Checking each second places a loss close to its
            // cause.
            ASSERT_EQ(Cash().GetAmount() + CashInBills() + PadPrice - pad.RemainingPrice(), Bill::TotalIssued());
        }
        // std::exchange stores the present total and hands back that of the round before, so each
        // round must have issued new bills.
        EXPECT_GT(Bill::TotalIssued(), std::exchange(earned, Bill::TotalIssued()));
    }
    EXPECT_EQ(The<CleanerUnit>("Cleaner_0").Level(), 2);
}

TEST_F(StaffTest, TheKeysSteerThePlayerAsFastAtAnyFrameRateAndWallsStopIt) {
    OpenHotel();
    const Transform& player = The<PlayerUnit>().GetTransform();
    // Holds a key for exactly one second, cut into the given number of equal steps, and returns
    // the straight distance covered. The release is an event too, so five more steps let it take
    // effect before the position is read.
    const auto distanceInASecond = [&](Key key, int frames) {
        const Vec2 start = player.Position2D();
        Input::Post({.type = InputEvent::Type::KeyDown, .key = key});
        for (int i = 0; i < frames; ++i) GetWorld().Step(1.0 / frames);
        Input::Post({.type = InputEvent::Type::KeyUp, .key = key});
        Step(5);
        return glm::distance(start, player.Position2D());
    };
    const float distance = distanceInASecond(Key::Down, 60);
    EXPECT_GT(distance, 1);
    // Up leads back along the way just taken, in steps of 0.05 seconds instead of a sixtieth.
    EXPECT_NEAR(distanceInASecond(Key::Up, 20), distance, 0.1);
    EXPECT_FALSE(The<PlayerUnit>().IsRunning());

    // Ten seconds to the left must end at a wall, with the player's cell still inside the bounds
    // below.
    for (int i = 0; i < 10; ++i) distanceInASecond(Key::Left, 60);
    EXPECT_GT(PlaneToCell(player.Position2D()).x, 0);
    EXPECT_LT(PlaneToCell(player.Position2D()).y, 9);
}

TEST_F(StaffTest, ACarriedStackGivesItsLowestMatchAndClosesUp) {
    OpenHotel();
    CarrySlot& slot = *The<PlayerUnit>().GetCarrySlot();
    slot.SetMaxSlotCount(3);
    std::vector<Ref<StockItem>> items;
    for (const std::string kind : {"Towel", "Soap", "Towel", "Soap"}) {
        items.push_back(ResourceService::Instantiate<StockItem>("Prefabs/Hotel/Items/" + kind, TheStage()));
        slot.ReceiveItem(*items.back(), Vec3(0), 0.4F);
    }
    // The fourth item exceeds the three slots, so it is hidden as soon as it is received.
    EXPECT_FALSE(items[3]->Object().IsActive());
    RunFor(1);

    // Both items 0 and 2 are towels, and the lower one is given. Rice matches nothing, which
    // yields null and leaves the stack as it is.
    EXPECT_EQ(slot.PopItemOrNull(StockItemType::Towel), items[0]);
    EXPECT_FALSE(slot.PopItemOrNull(StockItemType::Rice));
    RunFor(0.5);
    // The soap above the gap has sunk to the bottom, and the second towel rests on its top point.
    EXPECT_EQ(items[1]->GetTransform().Position2D(), slot.SlotTransform().Position2D());
    EXPECT_NEAR(items[2]->GetTransform().Position().y, items[1]->TopPoint().Position().y, 1e-4);

    // One that is taken again in mid-air does not land on the stack after all.
    slot.ReceiveItem(*items[0], Vec3(0), 0.4F);
    // Without a type, the item received last comes off, although others lie below it.
    EXPECT_EQ(slot.PopItemOrNull(), items[0]);
    // One second outlasts the flight of 0.4, so a landing that still went ahead would show by now.
    RunFor(1);
    EXPECT_FALSE(items[0]->Object().IsAtOrBelow(slot.Object()));
}

} // namespace
} // namespace velmora
