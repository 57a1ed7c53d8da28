/*
 * Follows money from tips and bill stacks through the player's cash into the pads, and checks that
 * no sum is lost or credited twice, also across a restart. Bills leave a stack before their worth
 * reaches the cash, and a pad's price reaches zero before its room opens, so several tests stop or
 * quit in just that gap. Tests with their own pad prices install them before opening the hotel and
 * do not restart, because a restart puts the standard rows back.
 */
#include "SmallHotel.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/staff/CleanerUnit.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/SaveDomain.h"
#include "game/stage/MainCamera.h"
#include "game/tables/FootholdTable.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The accessors look their object up at each call, so they stay usable after QuitAndReturn has
// replaced the scene. A reference kept from before it would not.
class MoneyTest : public SmallHotel {
protected:
    static BillStack& Stack() { return The<HotelCounter>().GetBillStack(); }
    static UnlockFoothold& Pad(std::string_view id) { return The<UnlockFoothold>(id); }
    static bool IsShown(std::string_view id) { return Pad(id).GetCanvas().Object().IsActive(); }
    static UserStageLevelData& Levels() { return UserData::GetFromStage<UserStageLevelData>(); }

    // Gives one entry for each bill under the stage, lying or flying, so its size also shows how
    // far a sum was split or merged.
    static std::vector<std::int64_t> Amounts() {
        std::vector<std::int64_t> amounts;
        for (const auto& bill : TheStage().GetComponentsInChildren<Bill>())
            amounts.push_back(bill->GetBillData().Amount);
        return amounts;
    }

    /// Leaves the game in the frame in which the last instalment is taken.
    void PayAndQuitAtOnce(std::string_view pad) {
        // Exactly the price of one pad, so the purse is back at its former amount once the pad is
        // paid.
        Cash().Earn(PadPrice);
        PutPlayerAt(Pad(pad).GetTransform());
        // The price is at zero here but the purchase has not taken effect yet, which leaves it to
        // the next start to complete it.
        ASSERT_TRUE(RunUntil([&] { return Pad(pad).RemainingPrice() == 0; }));
        QuitAndReturn();
    }
};

TEST_F(MoneyTest, TipsAreSplitIntoBillsThatAddUp) {
    OpenHotel();
    The<PlayerUnit>().BurstTips(21);
    The<PlayerUnit>().BurstTips(45);
    The<PlayerUnit>().BurstTips(100, 3);
    // 21 stays whole, 45 becomes 22 and 23, and 100 in three bills becomes 33, 33 and 34: the
    // remainder goes to the later bills.
    EXPECT_THAT(Amounts(), ElementsAre(21, 22, 23, 33, 33, 34));
}

TEST_F(MoneyTest, TipsLyingOnTheFloorOrStillInTheAirAreThereAtTheNextStartGatheredAndCreditedOnce) {
    OpenHotel();
    const Vec3 aside = TheStage().Object().Find("Aside")->GetTransform().Position();
    // The player has to be away from the stack, or the first tips would be collected as they land.
    PutPlayerAside();
    The<PlayerUnit>().BurstTips(45, std::nullopt, Stack().GetTransform().Position());
    RunFor(2);
    The<PlayerUnit>().BurstTips(21, std::nullopt, aside);
    // A single frame, so that the 21 are still in the air when the game is left.
    Step();
    QuitAndReturn();
    // Each comes back where it was to lie, and the two that lay together as one bill.
    EXPECT_THAT(Amounts(), testing::UnorderedElementsAre(21, 45));

    // The two places are visited in turn, so the cash must rise to 45 and then by 21 to 66. The
    // restart after that would show a bill that was credited and yet saved.
    PutPlayerAt(Stack().GetTransform());
    ASSERT_TRUE(RunUntil([] { return Cash().GetAmount() == 45; }, 3));
    PutPlayerAside();
    ASSERT_TRUE(RunUntil([] { return Cash().GetAmount() == 66; }, 3));
    QuitAndReturn();
    EXPECT_EQ(Cash().GetAmount(), 66);
    EXPECT_THAT(Amounts(), ElementsAre());
}

TEST_F(MoneyTest, AFullStackMergesBillsIsSavedAndIsCreditedOnlyWhenCaught) {
    OpenHotel();
    Stack().CreateBillAndPush(Vec3(0), 10'000, 100);
    RunFor(1);
    const std::size_t slots = Amounts().size();
    // A hundred bills of 100 were pushed. The stack has fewer slots than that, so some bills must
    // hold more than 100 while the sum stays the same.
    EXPECT_LT(slots, 100U);
    EXPECT_EQ(CashInBills(), 10'000);

    QuitAndReturn();
    EXPECT_EQ(Amounts().size(), slots);
    EXPECT_EQ(Stack().TotalAmount(), 10'000);

    PutPlayerAt(Stack().GetTransform());
    ASSERT_TRUE(RunUntil([] { return Stack().TotalAmount() == 0; }, 1));
    // The stack is empty as soon as its bills take off, but the cash rises only when they reach
    // the player.
    EXPECT_EQ(Cash().GetAmount(), 0);
    RunFor(2);
    QuitAndReturn();
    EXPECT_EQ(Cash().GetAmount(), 10'000);
    EXPECT_EQ(CashInBills(), 0);
}

TEST_F(MoneyTest, AStackStopsAtTheTopOfTheRangeInsteadOfWrapping) {
    constexpr std::int64_t Top = std::numeric_limits<std::int64_t>::max();
    OpenHotel();
    Stack().CreateBillAndPush(Vec3(0), Top - 10, 100);
    // The exact sum would be 990 past the largest value, so the total has to stop at Top.
    Stack().CreateBillAndPush(Vec3(0), 1000, 100);
    RunFor(1);
    EXPECT_EQ(Stack().TotalAmount(), Top);
    // No play reaches that total, so the next start brings it down to the most that a stack of the hotel holds.
    QuitAndReturn();
    EXPECT_EQ(Stack().TotalAmount(), MostCashLyingAbout(UserData::Main().CurrentStage().StageId()));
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
    // How many bills were caught before the game was left is not fixed, only that cash and stack
    // together still hold 300.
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
    // One bill is dropped in each frame while earlier ones are being collected: 60 times 100 makes
    // the 6000 expected below.
    for (int i = 0; i < 60; ++i) {
        Stack().CreateBillAndPush(Vec3(0), 100);
        Step();
    }
    RunFor(3);
    EXPECT_EQ(Cash().GetAmount(), 6000);
    EXPECT_THAT(Amounts(), ElementsAre());
}

TEST_F(MoneyTest, APlayerDrawnAnywhereOnAStacksMatCollectsEveryColumnAlsoOfBillsThatLandThere) {
    OpenHotel();
    const Rect mat = *Stack().Object().Find("Mat")->GetComponent<SpriteRenderer>()->Bounds();
    for (const Vec2 feet : PointsOnTheDrawnFloor(mat)) {
        The<PlayerUnit>().GetTransform().SetPosition(feet);
        Step(2);
        // One bill in each column of the bottom layer, landing under the standing player.
        Stack().CreateBillAndPush(Stack().GetTransform().Position(), 60, 6);
        EXPECT_TRUE(RunUntil([] { return Stack().TotalAmount() == 0; }, 1)) << "at " << feet.x << ", " << feet.y;
        PutPlayerAside();
        // Gives bills still in flight time to arrive, so that the sum at the end is complete.
        RunFor(2);
    }
    // PointsOnTheDrawnFloor yields nine places, and 60 is collected at each.
    EXPECT_EQ(Cash().GetAmount(), 60 * 9);
}

TEST_F(MoneyTest, TouchingABottomBillCollectsOnlyItsColumn) {
    // Three layers of eight, the slots of a layer far enough apart for a touch on one alone.
    Place(std::string(Lobby) + R"(
  - name: Wide
    cell: [30, -10]
    BillStack: { idTag: BillStack_Wide, layers: Layers/* }
    children:
      - name: Layers
        children:
          - each: 3
            name: Layer$index
            children:
              - { each: 8, name: Slot$index, cell: [$(index * 4), 0], SpriteRenderer: { sprite: "IngameAtlas[bill_flat_Stage_001]" } }
)");
    Step(5);
    BillStack& stack = The<BillStack>("BillStack_Wide");
    // Slot k holds k + 1.
    for (int amount = 1; amount <= 24; ++amount)
        stack.Push(Bill::CreateForStack(stack.GetTransform().Position(), amount));
    RunFor(1);

    const Transform& slot2 = stack.Object().Find("Layers/Layer0/Slot2")->GetTransform();
    PutPlayerAt(slot2);
    RunFor(3);
    // The column over slot 2 consists of slots 2, 10 and 18, which hold 3, 11 and 19. These 33
    // leave 267 of the 300 on the stack.
    EXPECT_EQ(Cash().GetAmount(), 3 + 11 + 19);
    EXPECT_EQ(stack.TotalAmount(), 24 * 25 / 2 - Cash().GetAmount());
}

TEST_F(MoneyTest, APadTakesWhatThePlayerHasAndOpensItsRoomWhenAllHasLanded) {
    OpenHotel();
    int announcements = 0;
    GlobalEventSystem::Subscribe<EventUnlockFoothold>(TheStage(), [&] { ++announcements; });
    Cash().Earn(60);
    // Set before the player is moved, since a running player pays nothing while on a pad.
    The<PlayerUnit>().SetIsRunning(true);
    PutPlayerAt(Pad(SecondRoomPad).GetTransform());
    RunFor(1);
    EXPECT_EQ(Cash().GetAmount(), 60);

    The<PlayerUnit>().SetIsRunning(false);
    RunFor(3);
    // The pad takes all 60 although its price is 100, and keeps them as part payment.
    EXPECT_EQ(Pad(SecondRoomPad).RemainingPrice(), 40);

    Cash().Earn(1000);
    ASSERT_TRUE(RunUntil([] { return Pad(SecondRoomPad).RemainingPrice() == 0; }));
    // The last instalment is taken but has not landed, and the room opens only when it has.
    EXPECT_FALSE(RoomNo(1).IsUnlocked());
    ASSERT_TRUE(RunUntil([] { return RoomNo(1).UserRoomData().Level() == 1; }, 1));
    ASSERT_TRUE(RunUntil([] { return !MainCamera::Instance()->IsFocusing(); }));
    EXPECT_FALSE(IsShown(SecondRoomPad));
    EXPECT_EQ(announcements, 1);
    EXPECT_GT(Levels().Exp(), 0);

    // The next pad has appeared under the player, who pays into it only after stepping off it and on again: a step on
    // the pad is not enough.
    EXPECT_TRUE(IsShown(SecondRoomUpgradePad));
    RunFor(1);
    The<PlayerUnit>().SetIsRunning(true);
    Step(2);
    The<PlayerUnit>().SetIsRunning(false);
    RunFor(1);
    // The pad took the missing 40 out of 1000, and the upgrade pad has taken nothing yet.
    EXPECT_EQ(Cash().GetAmount(), 960);
    PutPlayerAside();
    Step(2);
    PutPlayerAt(Pad(SecondRoomUpgradePad).GetTransform());
    RunFor(1);
    EXPECT_LT(Cash().GetAmount(), 960);
}

TEST_F(MoneyTest, APadThatWaitsForALevelTakesNothingUntilThenAndAPlayerOnItStepsOnAnew) {
    OpenHotel();
    Cash().Earn(PadPrice);
    PutPlayerAt(Pad(VipRoomPad).GetTransform());
    RunFor(1);
    // A pad that waits for a level is visible all the same. It just takes no money.
    EXPECT_TRUE(IsShown(VipRoomPad));
    EXPECT_EQ(Cash().GetAmount(), PadPrice);

    // The level comes while the player stands on the pad, which takes nothing then, nor after a step on it.
    Levels().AddExp(Levels().MaxExp());
    RunFor(1);
    The<PlayerUnit>().SetIsRunning(true);
    Step(2);
    The<PlayerUnit>().SetIsRunning(false);
    RunFor(1);
    EXPECT_EQ(Cash().GetAmount(), PadPrice);

    PutPlayerAside();
    Step(5);
    PutPlayerAt(Pad(VipRoomPad).GetTransform());
    EXPECT_TRUE(RunUntil([] { return RoomNo(2).IsUnlocked(); }));
}

TEST_F(MoneyTest, ACatDrawnOnAPadPaysIntoIt) {
    std::vector<FootholdRow> pads = FootholdTable::Instance().GetDatas();
    for (FootholdRow& pad : pads) pad.Price = 1'000'000;
    FootholdTable::Install(pads);
    OpenHotel();
    // Enough for all 25 pads at their raised price together, so a short purse cannot be why a pad
    // takes nothing.
    Cash().Earn(1'000'000'000);
    for (const Ref<UnlockFoothold>& pad : TheStage().GetComponentsInChildren<UnlockFoothold>()) {
        if (!pad->IsUnlockable()) continue;
        // There are twelve places for each pad, and all of them draw on the same price.
        for (const Vec2 feet : PointsWhereACatIsDrawnOn(DrawnFloorOf(*pad))) {
            const std::int64_t remaining = pad->RemainingPrice();
            The<PlayerUnit>().GetTransform().SetPosition(feet);
            // Long enough for the first instalment, short enough that the price lasts for every place.
            RunFor(0.15);
            const Vec2 at = feet - pad->GetTransform().Position2D();
            // Where a wall pushes it away, the cat is not drawn.
            if (glm::distance(The<PlayerUnit>().GetTransform().Position2D(), feet) < 0.01F)
                EXPECT_LT(pad->RemainingPrice(), remaining) << pad->Object().Name() << " at " << at.x << ", " << at.y;
            PutPlayerAside();
            Step(2);
        }
    }
}

TEST_F(MoneyTest, APadsInstalmentsGrowEachStillFrameUntilAPricePastAnIntIsMet) {
    constexpr std::int64_t Price = 10'000'000'000;
    std::vector<FootholdRow> pads = FootholdTable::Instance().GetDatas();
    std::ranges::find(pads, SecondRoomPad, &FootholdRow::FootholdId)->Price = Price;
    FootholdTable::Install(pads);
    OpenHotel();
    // Twice the price, so the instalments are not cut short by the purse and exactly one price is
    // left at the end.
    Cash().Earn(2 * Price);
    PutPlayerAt(Pad(SecondRoomPad).GetTransform());

    // Each is 2 % of the price and 0.1 % more for every still frame on the pad, and they come ever closer.
    std::vector<int> gaps;
    std::optional<int> firstFrame;
    int lastFrame = 0;
    for (int frame = 0; Pad(SecondRoomPad).RemainingPrice() > 0; ++frame) {
        // Ends the test if the pad stops taking money, where the loop would otherwise run on
        // forever.
        ASSERT_LT(frame, 600);
        const std::int64_t before = Cash().GetAmount();
        const std::int64_t remaining = Pad(SecondRoomPad).RemainingPrice();
        Step();
        const std::int64_t paid = before - Cash().GetAmount();
        // Skips frames without a payment, and the last instalment, which is only what was left and
        // not the full share.
        if (paid == 0 || paid == remaining) continue;
        if (!firstFrame) firstFrame = lastFrame = frame;
        const int stillFrames = frame - *firstFrame;
        // The first payment is frame 0 and takes 2 %. The next comes six frames later and takes
        // 2.6 %, which is 260,000,000.
        EXPECT_NEAR(static_cast<double>(paid) / Price, 0.02 + 0.001 * stillFrames, 1e-6) << "frame " << stillFrames;
        // The exchange hands back the frame of the previous payment and stores this one. The first
        // payment has none before it and adds no gap.
        if (stillFrames > 0) gaps.push_back(frame - std::exchange(lastFrame, frame));
    }
    EXPECT_EQ(Pad(SecondRoomPad).RemainingPrice(), 0);
    EXPECT_EQ(Cash().GetAmount(), Price);
    ASSERT_GE(gaps.size(), 3U);
    EXPECT_EQ(gaps.front(), 6);
    // Equal neighbours pass this check, so the next line asks for at least one gap that is really
    // shorter.
    EXPECT_TRUE(std::ranges::is_sorted(gaps, std::greater()));
    EXPECT_LT(gaps.back(), gaps.front());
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
    // Nothing was paid since the last start, so a purchase that is completed again on loading
    // would show here as a further level or as more experience.
    QuitAndReturn();
    EXPECT_EQ(RoomNo(1).UserRoomData().Level(), 1);
    EXPECT_EQ(The<CleanerUnit>("Cleaner_0").Level(), 2);
    EXPECT_EQ(RoomNo(0).UserRoomData().Level(), 2);
    EXPECT_TRUE(RoomNo(0).UserRoomData().IsInLevelUpProgress());
    // Neither the cleaner's two pads nor the room upgrade still in progress has added experience
    // to that of the second room.
    EXPECT_EQ(Levels().Exp(), exp);
}

} // namespace
} // namespace velmora
