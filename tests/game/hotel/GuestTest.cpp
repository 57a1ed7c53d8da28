/*
 * Follows guests from the counter to the exit and checks what they pay, where they go next and
 * what happens when their stay is interrupted. One fixture plays the hotel with its counter,
 * cashiers and bedrooms. The other builds a small hotel of its own with four toilets and asks
 * guests for a single choice many times over, judging the counts. Interruptions are caused by
 * calling the room directly at a chosen moment; checks that follow at once cover the call itself,
 * later ones the guest's way out.
 */
#include "SmallHotel.h"
#include "draw_order/IsometricOrderBinder.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/path/PathGrid.h"
#include "game/effects/AnimalModel.h"
#include "game/hotel/facilities/StockFacilityRoom.h"
#include "game/hotel/facilities/VipFoothold.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/rooms/CheckInFurniture.h"
#include "game/hotel/staff/QueueWorkerUnit.h"
#include "game/hotel/units/VipUnit.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/stage/MainCamera.h"
#include "game/tables/FacilityRoomInfoTable.h"
#include "game/tables/RoomTable.h"

namespace velmora {
namespace {

class GuestTest : public SmallHotel {
protected:
    // The checked access throws for an index beyond the cashiers.
    static QueueWorkerUnit& Cashier(int index) { return *The<HotelCounter>().Cashiers().at(index); }
    static WaitingUnitQueue& Line(int index) { return Cashier(index).GetWaitingUnitQueue(); }
    static bool IsAsleep(const GuestUnit& guest) {
        // Reads the pose from the animator, so it turns false as soon as an interrupted guest is
        // got up.
        return guest.GetAnimalModel().GetAnimator()->GetBool("IsLyingDown");
    }

    static VipUnit& InviteVip() {
        VipUnit& vip = *ResourceService::Instantiate<VipUnit>(The<VipFoothold>().VipUnitPrefab(), TheStage());
        // The VIP is placed and initialised before it checks in, so that its walk begins at the
        // pad with the stage already known.
        vip.GetTransform().SetPosition(The<VipFoothold>().VipUnitHolder().Position());
        vip.OnInit(TheStage());
        vip.CheckIn();
        return vip;
    }
};

/// A bedroom of Area_0 and toilets: an open and a closed one in the same area, one in Area_1 and one in the common
/// area.
class FacilityChoiceTest : public SmallHotel {
protected:
    // The ids must match the rows installed in the constructor, by which the tests also look the
    // toilets up.
    static constexpr char Rooms[] = R"(
  - { template: Prefabs/Hotel/Shell/Corridor, with: { area: Area_0, cells: [[11, 2, 30, 3]] } }
  - template: Prefabs/Hotel/Rooms/GuestRoom
    cell: [12, 5]
    with: { stage: Stage_001, id: GuestRoom_0, area: Area_0 }
  - { template: Prefabs/Hotel/Rooms/Toilet, cell: [17, 5], with: { stage: Stage_001, id: Toilet_0, area: Area_0 } }
  - template: Prefabs/Hotel/Rooms/Toilet
    cell: [22, 5]
    with: { stage: Stage_001, id: Toilet_1, area: Area_0, pad: Foothold_20 }
  - { template: Prefabs/Hotel/Rooms/Toilet, cell: [27, 5], with: { stage: Stage_001, id: Toilet_2, area: Area_1 } }
  - { template: Prefabs/Hotel/Rooms/Toilet, cell: [32, 5], with: { stage: Stage_001, id: Toilet_3, area: Area_Common } }
  - { template: Prefabs/Hotel/Pads/VipPad, cell: [8, 1], with: { room: GuestRoom_Vip } }
)";

    // The tables and the profile are set before the hotel is placed, so whatever the rooms read as
    // they start is already the test's own data.
    FacilityChoiceTest() {
        std::vector<RoomRow> rooms{{"0", "Stage_001", "GuestRoom_0", "GuestRoom", 1}};
        // The bedroom holds row 0, so the toilets are shifted by one: Toilet_2 is row 3.
        for (int number = 0; number < 4; ++number)
            rooms.push_back({std::to_string(number + 1), "Stage_001", fmt::format("Toilet_{}", number), "Toilet", 1});
        RoomTable::Install(rooms);
        FacilityRoomInfoTable::Install({{1, "Stage_001", "Toilet", 0, 30}});
        UserData::GetFromMain<UserProfileData>().SetIsWrittenReview(true);
        Place(std::string(Lobby) + Rooms);
        Step(5);
    }

    /// A guest who has slept in the bedroom, and stands still.
    static GuestUnit& NewGuest() {
        GuestUnit& guest = *ResourceService::Instantiate<GuestUnit>("Prefabs/Common/AnimalUnit/GuestUnit", TheStage());
        guest.OnInit(TheStage());
        guest.AssignToRoom(RoomNo(0));
        // Assigning the room sets the guest walking. That walk must end here, or a guest that made
        // no choice would later look like one that is leaving.
        guest.CancelMoveRoutineImmediately();
        return guest;
    }

    static FacilityRoom& Toilet(int number) {
        return *TheStage().TryGetStageDriven<StockFacilityRoom>(fmt::format("Toilet_{}", number));
    }

    /// The toilet in whose line the guest now stands, "leaves" when it walks out, or "nowhere".
    static std::string Choice(const GuestUnit& guest) {
        // The lines come first, because a guest that has joined one may be walking too. Only a
        // guest in no line is judged by whether it moves.
        for (const auto& room : TheStage().GetAllStageDrivenListIncludeSubclass<FacilityRoom>())
            if (std::ranges::count(room->GetWaitingUnitQueue().Units(), &guest, &Ref<GuestUnit>::Get) > 0)
                return room->IdTag().Name;
        return guest.IsReached() ? "nowhere" : "leaves";
    }

    /// Takes the guest out of its line, so that the lines stay as they were.
    static void TakeOutOfLine(const GuestUnit& guest) {
        for (const auto& room : TheStage().GetAllStageDrivenListIncludeSubclass<FacilityRoom>()) {
            WaitingUnitQueue& line = room->GetWaitingUnitQueue();
            // Only the front of a line is compared. That is enough here, since each tested guest
            // joins an empty line and is taken out before the next one comes.
            if (line.PickUnit() == &guest) line.DequeueUnit();
        }
    }
    static void Remove(GuestUnit& guest) {
        // The guest leaves its line before it is destroyed, so that no place stays taken by it.
        TakeOutOfLine(guest);
        ResourceService::Destroy(guest);
    }
};

TEST_F(FacilityChoiceTest, AGuestGoesToAnOpenRoomOfItsOwnAreaOrOfTheCommonOneAsOftenAsEither) {
    std::map<std::string, int> firstChoices;
    for (int guest = 0; guest < 400; ++guest) {
        GuestUnit& unit = NewGuest();
        unit.ChooseNextFacility();
        ++firstChoices[Choice(unit)];
        Remove(unit);
    }
    // The size is checked before the lookups below, which would add missing names to the map. A
    // third entry would mean a closed toilet, one of another area, or a guest that left or stood
    // still.
    EXPECT_EQ(firstChoices.size(), 2U) << testing::PrintToString(firstChoices);
    // For 400 even choices the standard deviation is 10, so a margin of 40 makes a chance failure
    // very rare.
    EXPECT_NEAR(firstChoices["Toilet_0"], 200, 40);
    EXPECT_NEAR(firstChoices["Toilet_3"], 200, 40);
}

TEST_F(FacilityChoiceTest, AGuestVisitsTwoRoomsAtMostNeverOneTwiceInARowNorOneWhoseLineIsFull) {
    std::map<std::string, int> afterTheOwnArea;
    for (int guest = 0; guest < 200; ++guest) {
        GuestUnit& unit = NewGuest();
        // The first visit is forced, so that the choice under test always follows a stay in the
        // guest's own area.
        unit.VisitFacilityRoom(Toilet(0));
        TakeOutOfLine(unit);
        unit.ChooseNextFacility();
        const std::string second = Choice(unit);
        ++afterTheOwnArea[second];
        if (second != "leaves") {
            TakeOutOfLine(unit);
            unit.ChooseNextFacility();
            // The second toilet used up the guest's visits, so the third choice has to lead to the
            // exit.
            EXPECT_EQ(Choice(unit), "leaves");
        }
        Remove(unit);
    }
    EXPECT_EQ(afterTheOwnArea["Toilet_0"], 0);
    EXPECT_NEAR(afterTheOwnArea["Toilet_3"], 100, 30);
    // The own area comes up half the time but offers only the toilet just visited, so that half
    // leaves instead of switching to the common one.
    EXPECT_NEAR(afterTheOwnArea["leaves"], 100, 30);

    WaitingUnitQueue& commonLine = Toilet(3).GetWaitingUnitQueue();
    while (!commonLine.IsFull()) NewGuest().VisitFacilityRoom(Toilet(3));
    for (int guest = 0; guest < 50; ++guest) {
        GuestUnit& unit = NewGuest();
        unit.ChooseNextFacility();
        const std::string choice = Choice(unit);
        // The choice of the common area stands even when its line is full: the guest then walks
        // out.
        EXPECT_TRUE(choice == "Toilet_0" || choice == "leaves") << choice;
        Remove(unit);
    }
}

TEST(HotelCounter, GuestsComeFasterWithMoreRooms) {
    // The index is the number of rooms: 12 s with none, 8 s with five, and never less than 2 s
    // from fourteen on.
    const std::array expected{12, 11, 10, 10, 9, 8, 8, 7, 6, 6, 5, 4, 4, 3, 2, 2, 2};
    for (int rooms = 0; rooms < std::ssize(expected); ++rooms)
        EXPECT_EQ(HotelCounter::GetSpawnInterval(rooms), expected[rooms]) << rooms;
}

TEST_F(GuestTest, AGuestPaysSleepsTipsAndLeavesADirtyRoom) {
    OpenHotel();
    GuestRoom& room = RoomNo(0);
    const Ref<GuestUnit> guest = ReceiveGuestInto(room);
    // The charge is paid at the counter, before the guest has reached its bed.
    EXPECT_EQ(The<HotelCounter>().GetBillStack().TotalAmount(), room.GetCharge());
    bool hasLeft = false;
    guest->OnExit = [&] { hasLeft = true; };

    ASSERT_TRUE(RunUntil([&] { return IsAsleep(*guest); }, 20));
    ASSERT_TRUE(RunUntil([&] { return room.IsEmpty(); }));
    EXPECT_TRUE(room.IsDirty());
    // The tip is added by the time the room is empty, so both amounts lie about as bills.
    EXPECT_EQ(CashInBills(), room.GetCharge() + room.GetTip());
    ASSERT_TRUE(RunUntil([&] { return hasLeft; }, 30));
    EXPECT_FALSE(guest->Object().IsActive());

    for (const Ref<Bill>& bill : TheStage().GetComponentsInChildren<Bill>()) {
        PutPlayerAt(bill->GetTransform());
        Step(3);
    }
    RunFor(2);
    // Bills and cash must agree exactly: nothing is lost on the way and no bill is counted twice.
    EXPECT_EQ(Cash().GetAmount(), room.GetCharge() + room.GetTip());
    EXPECT_EQ(CashInBills(), 0);
}

TEST_F(GuestTest, WalkingOffFreesTheRoomAndKeepsTheGauge) {
    OpenHotel();
    PutPlayerAt(The<HotelCounter>().GetWorkFoothold().GetTransform());
    ASSERT_TRUE(RunUntil([] { return Cashier(0).FillAmount > 0.5F; }, 20));
    PutPlayerAside();
    RunFor(3);
    // The guest at the counter had this room reserved. When nobody serves it any more, the room
    // must be free again.
    EXPECT_TRUE(RoomNo(0).IsEmpty());

    const double start = Time::Now();
    ReceiveGuestInto(RoomNo(0));
    // The gauge was past half, so only the rest, about 1 s, is left to fill. An emptied gauge
    // would take clearly longer.
    EXPECT_NEAR(Time::Now() - start, 1, 0.15);
}

TEST_F(GuestTest, GuestsStopComingWhenTheLinesAreFullAndSpreadOverANewCashier) {
    OpenHotel();
    // With the only open room dirty nobody can check in, so the guests pile up until both lines
    // are full.
    RoomNo(0).SetAllFurnitureDirty();
    RunFor(120);
    const WaitingUnitQueue& entrance = The<HotelCounter>().EntranceUnitQueue();
    // After two minutes there are exactly as many guests as places, so none was created without a
    // place to stand.
    EXPECT_EQ(std::ssize(Guests()), Line(0).MaxCount() + entrance.MaxCount());

    Buy(FirstCashierPad);
    Buy(SecondCashierPad);
    ASSERT_TRUE(RunUntil([] { return Line(1).IsFull(); }));
    EXPECT_TRUE(Line(2).IsEmpty());
    // Once a cashier is hired, the player can no longer work at the counter's pad.
    EXPECT_FALSE(The<HotelCounter>().GetWorkFoothold().CanInteraction());
}

TEST_F(GuestTest, TheCounterCountsAndFillsOnlyTheOpenGuestRooms) {
    OpenHotel();
    // One open room of three: guests come 2 s after the start and then every 11 s, as for one room.
    std::vector<double> arrivals;
    // The exchange returns the count of the step before and stores the present one, so a time is
    // noted only in a step in which a guest was added.
    for (std::size_t seen = 0; arrivals.size() < 2; Step())
        if (Guests().size() > std::exchange(seen, Guests().size())) arrivals.push_back(Time::Now());
    // One room gives 11 s, while counting all three would give 10 s; the margin of 0.1 tells them
    // apart.
    EXPECT_NEAR(arrivals[1] - arrivals[0], HotelCounter::GetSpawnInterval(1), 0.1);

    // With the open room dirty, a guest waits rather than take a locked one, and takes a room as soon as it opens.
    RoomNo(0).SetAllFurnitureDirty();
    PutPlayerAt(The<HotelCounter>().GetWorkFoothold().GetTransform());
    RunFor(8);
    EXPECT_FALSE(RoomNo(1).OwnerUnit());
    EXPECT_FALSE(RoomNo(2).OwnerUnit());
    Buy(SecondRoomPad);
    EXPECT_TRUE(RunUntil([] { return RoomNo(1).OwnerUnit() && RoomNo(1).OwnerUnit()->IsAssigned(); }, 10));
    EXPECT_FALSE(RoomNo(2).OwnerUnit());
}

TEST_F(GuestTest, AnUpgradeEvictsAGuestAtAnyMomentOfItsStay) {
    // The moments are spread over the walk, the sleep and the departure, as each leaves different
    // things to undo.
    for (const double seconds : {1.0, 6.5, 7.0, 7.5, 8.0, 10.0, 13.0, 13.5, 14.0}) {
        SCOPED_TRACE(seconds);
        QuitAndReturn();
        const Ref<GuestUnit> guest = ReceiveGuestInto(RoomNo(0));
        bool hasLeft = false;
        guest->OnExit = [&] { hasLeft = true; };
        RunFor(seconds);

        RoomNo(0).ChangeCurrentRoomLayer(3, GuestRoomDesignType::Special);
        // No step has run yet: the change itself must free the room, get the guest up, switch its
        // draw order back on and return it to the stage.
        EXPECT_TRUE(RoomNo(0).CanCheckIn());
        EXPECT_FALSE(IsAsleep(*guest));
        EXPECT_TRUE(guest->DrawOrderBinder().IsEnabled());
        EXPECT_EQ(guest->Object().Parent(), &TheStage().Object());
        EXPECT_TRUE(RunUntil([&] { return hasLeft; }, 30));
        // Checked after the guest has gone, because an evicted guest must not leave a mess behind
        // on its way out either.
        EXPECT_FALSE(RoomNo(0).IsDirty());
    }
}

TEST_F(GuestTest, AGuestWhoLosesItsRoomAtTheCounterIsReceivedAgainAndPaysOnce) {
    MarkPaid(FirstCashierPad);
    OpenHotel();
    ASSERT_TRUE(RunUntil([] { return Cashier(0).FillAmount > 0.5F; }, 20));
    // The room belongs to the guest while the gauge is still filling, before anything is paid.
    const Ref<GuestUnit> guest = RoomNo(0).OwnerUnit();

    RoomNo(0).LevelUp(GuestRoomDesignType::NormalB);
    RunFor(0.5);
    // The guest keeps its place at the front and stands still, instead of being sent away with the
    // room it lost.
    EXPECT_EQ(Line(0).PickUnit(), guest);
    EXPECT_TRUE(guest->IsReached());
    ASSERT_TRUE(RunUntil([&] { return guest->IsAssigned(); }));
    EXPECT_EQ(RoomNo(0).OwnerUnit(), guest);
    // Only one charge may lie there, although the guest was served in two attempts.
    EXPECT_EQ(CashInBills(), RoomNo(0).GetCharge());
    EXPECT_TRUE(RunUntil([] { return RoomNo(0).IsDirty(); }, 30));
}

TEST_F(GuestTest, AnEvictionDoesNotCutOffTheOpeningOfARoom) {
    OpenHotel();
    ASSERT_TRUE(RunUntil([] { return Line(0).IsWaitingUnit(); }, 20));
    Buy(SecondRoomPad);
    // The guest is checked in by hand, to get it into the room while the opening is still being
    // played.
    const Ref<GuestUnit> guest = Line(0).DequeueUnit();
    RoomNo(1).CheckIn(*guest);
    guest->AssignToRoom(RoomNo(1));
    Step();
    RoomNo(1).CancelUsingFacility();

    // The camera is released only if the opening runs to its end, and the furniture must be shown
    // by then.
    EXPECT_TRUE(RunUntil([] { return !MainCamera::Instance()->IsFocusing(); }, 15));
    EXPECT_TRUE(RoomNo(1).CleanableObjects().front()->Object().IsActive());
}

TEST_F(GuestTest, TheVipTakesItsRoomFromASleeperAndScattersTipsWithinReach) {
    MarkPaid(VipRoomPad);
    OpenHotel();
    // With the first room dirty, the guest has to take the room that the VIP will ask for.
    RoomNo(0).SetAllFurnitureDirty();
    const Ref<GuestUnit> guest = ReceiveGuestInto(RoomNo(2));
    ASSERT_TRUE(RunUntil([&] { return IsAsleep(*guest); }, 30));

    const std::int64_t before = CashInBills();
    VipUnit& vip = InviteVip();
    EXPECT_EQ(RoomNo(2).OwnerUnit(), &vip);
    EXPECT_FALSE(IsAsleep(*guest));
    // The VIP pays one and a half charges in whole numbers, rounded down: a charge of 25 would
    // give 37.
    EXPECT_EQ(CashInBills() - before, RoomNo(2).GetCharge() * 3 / 2);

    ASSERT_TRUE(RunUntil([&] { return IsAsleep(vip); }, 30));
    const std::int64_t atBedtime = CashInBills();
    RunFor(4);
    // No tips fall during sleep, so all that is counted next comes from after waking.
    EXPECT_EQ(CashInBills(), atBedtime);
    ASSERT_TRUE(RunUntil([&] { return !vip.Object().IsActive(); }, 40));
    EXPECT_GT(CashInBills(), atBedtime + 10 * VipUnit::TipAmountPerBill);

    // Gives the last bills time to land, since their resting place is what has to be walkable.
    RunFor(1);
    for (const Ref<Bill>& bill : TheStage().GetComponentsInChildren<Bill>())
        EXPECT_TRUE(PathGrid::Active()->IsWalkable(bill->GetTransform().Position2D()));
}

TEST_F(GuestTest, AWalkCallsOnlyTheCallbackOfHowItEnds) {
    OpenHotel();
    ASSERT_TRUE(RunUntil([] { return Line(0).IsWaitingUnit(); }, 20));
    // Taken out of the line, the guest gets no orders from it that would mix with the walks below.
    GuestUnit& guest = *Line(0).DequeueUnit();
    std::string calls;
    const auto walk = [&](const Transform& target, const std::string& name) {
        // The name is copied into both callbacks, as they may be called long after this function
        // has returned.
        guest.MoveToTarget(target, {[&calls, name] { calls += name + " arrived;"; },
                                    [&calls, name] { calls += name + " canceled;"; }});
        Step(2);
    };
    walk(RoomNo(0).RoomServiceUnitHolder(), "replaced");
    // A new walk replaces the one before silently: neither callback of the first is called.
    walk(RoomNo(0).RoomServiceUnitHolder(), "second");
    guest.CancelMoveRoutineImmediately();
    // The second cancellation finds no walk and must not report the first one again.
    guest.CancelMoveRoutineImmediately();
    // The guest is already at its target, which counts as arriving and not as a cancelled walk.
    walk(guest.GetTransform(), "no distance");
    walk(RoomNo(1).RoomServiceUnitHolder(), "into a locked room");
    EXPECT_TRUE(RunUntil([&] { return guest.IsReached(); }, 30));
    // Four walks give three entries: the replaced one is missing, and each of the others ends in
    // exactly one way.
    EXPECT_EQ(calls, "second canceled;no distance arrived;into a locked room arrived;");
}

} // namespace
} // namespace velmora
