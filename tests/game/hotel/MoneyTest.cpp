#include "SmallHotel.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/staff/CleanerUnit.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/stage/MainCamera.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class MoneyTest : public SmallHotel {
protected:
    static BillStack& Stack() { return The<HotelCounter>().GetBillStack(); }
    static UnlockFoothold& Pad(std::string_view id) { return The<UnlockFoothold>(id); }
    static bool IsShown(std::string_view id) { return Pad(id).GetCanvas().Object().IsActive(); }
    static UserStageLevelData& Levels() { return UserData::GetFromStage<UserStageLevelData>(); }

    static std::vector<std::int64_t> Amounts() {
        std::vector<std::int64_t> amounts;
        for (const auto& bill : TheStage().GetComponentsInChildren<Bill>())
            amounts.push_back(bill->GetBillData().Amount);
        return amounts;
    }

    /// Leaves the game in the frame in which the last instalment is taken.
    void PayAndQuitAtOnce(std::string_view pad) {
        Cash().Earn(PadPrice);
        PutPlayerAt(Pad(pad).GetTransform());
        ASSERT_TRUE(RunUntil([&] { return Pad(pad).RemainingPrice() == 0; }));
        QuitAndReturn();
    }
};

TEST_F(MoneyTest, TipsAreSplitIntoBillsThatAddUp) {
    OpenHotel();
    The<PlayerUnit>().BurstTips(21);
    The<PlayerUnit>().BurstTips(45);
    The<PlayerUnit>().BurstTips(100, 3);
    EXPECT_THAT(Amounts(), ElementsAre(21, 22, 23, 33, 33, 34));
}

TEST_F(MoneyTest, AFullStackMergesBillsIsSavedAndIsCreditedOnlyWhenCaught) {
    OpenHotel();
    Stack().CreateBillAndPush(Vec3(0), 10'000, 100);
    RunFor(1);
    const std::size_t slots = Amounts().size();
    EXPECT_LT(slots, 100U);
    EXPECT_EQ(CashInBills(), 10'000);

    QuitAndReturn();
    EXPECT_EQ(Amounts().size(), slots);
    EXPECT_EQ(Stack().TotalAmount(), 10'000);

    PutPlayerAt(Stack().GetTransform());
    ASSERT_TRUE(RunUntil([] { return Stack().TotalAmount() == 0; }, 1));
    EXPECT_EQ(Cash().GetAmount(), 0);
    RunFor(2);
    QuitAndReturn();
    EXPECT_EQ(Cash().GetAmount(), 10'000);
    EXPECT_EQ(CashInBills(), 0);
}

TEST_F(MoneyTest, LessThanABillsWorthLeftOnAStackIsStillThereAtTheNextStart) {
    OpenHotel();
    Stack().CreateBillAndPush(Vec3(0), 7, 1);
    RunFor(1);
    QuitAndReturn();
    EXPECT_EQ(Stack().TotalAmount(), 7);
}

TEST_F(MoneyTest, BillsStillFlyingToThePlayerWhenTheGameIsLeftAreBackOnTheStack) {
    OpenHotel();
    Stack().CreateBillAndPush(Vec3(0), 300);
    RunFor(1);
    PutPlayerAt(Stack().GetTransform());
    ASSERT_TRUE(RunUntil([] { return Stack().TotalAmount() == 0; }, 1));
    QuitAndReturn();
    EXPECT_EQ(Cash().GetAmount() + Stack().TotalAmount(), 300);

    PutPlayerAt(Stack().GetTransform());
    RunFor(3);
    QuitAndReturn();
    EXPECT_EQ(Cash().GetAmount(), 300);
    EXPECT_EQ(Stack().TotalAmount(), 0);
}

TEST_F(MoneyTest, BillsCollectedWhileOthersDropOntoThemAreAllCredited) {
    OpenHotel();
    PutPlayerAt(Stack().GetTransform());
    for (int i = 0; i < 60; ++i) {
        Stack().CreateBillAndPush(Vec3(0), 100);
        Step();
    }
    RunFor(3);
    EXPECT_EQ(Cash().GetAmount(), 6000);
    EXPECT_THAT(Amounts(), ElementsAre());
}

TEST_F(MoneyTest, APadTakesWhatThePlayerHasAndOpensItsRoomWhenAllHasLanded) {
    OpenHotel();
    int announcements = 0;
    GlobalEventSystem::Subscribe<EventUnlockFoothold>(TheStage(), [&] { ++announcements; });
    Cash().Earn(60);
    The<PlayerUnit>().SetIsRunning(true);
    PutPlayerAt(Pad(SecondRoomPad).GetTransform());
    RunFor(1);
    EXPECT_EQ(Cash().GetAmount(), 60);

    The<PlayerUnit>().SetIsRunning(false);
    RunFor(3);
    EXPECT_EQ(Pad(SecondRoomPad).RemainingPrice(), 40);

    Cash().Earn(1000);
    ASSERT_TRUE(RunUntil([] { return Pad(SecondRoomPad).RemainingPrice() == 0; }));
    EXPECT_FALSE(RoomNo(1).IsUnlocked());
    ASSERT_TRUE(RunUntil([] { return RoomNo(1).UserRoomData().Level() == 1; }, 1));
    ASSERT_TRUE(RunUntil([] { return !MainCamera::Instance()->IsFocusing(); }));
    EXPECT_FALSE(IsShown(SecondRoomPad));
    EXPECT_EQ(announcements, 1);
    EXPECT_GT(Levels().Exp(), 0);

    // The next pad has appeared under the player, who must step onto it anew.
    EXPECT_TRUE(IsShown(SecondRoomUpgradePad));
    EXPECT_EQ(Cash().GetAmount(), 960);
}

TEST_F(MoneyTest, APadThatWaitsForALevelTakesNothingUntilThen) {
    OpenHotel();
    Cash().Earn(PadPrice);
    PutPlayerAt(Pad(VipRoomPad).GetTransform());
    RunFor(1);
    EXPECT_TRUE(IsShown(VipRoomPad));
    EXPECT_EQ(Cash().GetAmount(), PadPrice);

    PutPlayerAside();
    Levels().AddExp(Levels().MaxExp());
    Step(5);
    PutPlayerAt(Pad(VipRoomPad).GetTransform());
    EXPECT_TRUE(RunUntil([] { return RoomNo(2).IsUnlocked(); }));
}

TEST_F(MoneyTest, WhatWasPaidJustBeforeQuittingIsThereAtTheNextStartAndOnlyOnce) {
    OpenHotel();
    PayAndQuitAtOnce(SecondRoomPad);
    const int exp = Levels().Exp();
    EXPECT_EQ(exp, RoomNo(1).UserRoomData().GetLevelUpExp());
    EXPECT_TRUE(RoomNo(1).CanCheckIn());
    EXPECT_TRUE(IsShown(SecondRoomUpgradePad));

    PayAndQuitAtOnce(CleanerPad);
    PayAndQuitAtOnce(CleanerUpgradePad);
    PayAndQuitAtOnce(FirstRoomUpgradePad);
    QuitAndReturn();
    EXPECT_EQ(RoomNo(1).UserRoomData().Level(), 1);
    EXPECT_EQ(The<CleanerUnit>("Cleaner_0").Level(), 2);
    EXPECT_EQ(RoomNo(0).UserRoomData().Level(), 2);
    EXPECT_TRUE(RoomNo(0).UserRoomData().IsInLevelUpProgress());
    EXPECT_EQ(Levels().Exp(), exp);
}

} // namespace
} // namespace velmora
