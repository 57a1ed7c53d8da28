/*
 * Plays scenes in a hotel with one facility room and checks them by the money earned, the stock
 * moved and the guests gone. A test opens a new game with chosen pads paid, sends guests into the
 * room's line, and steers the player by placing it on pads and filling its stack. Guests and staff
 * then act by themselves while time runs until a condition holds or a limit passes. A check that
 * follows a call with no step between them therefore tests what that call does at once.
 */
#include "FacilityHotel.h"
#include "engine/core/Time.h"
#include "game/hotel/facilities/CleanableFacility.h"
#include "game/hotel/facilities/GaugeFillingFacility.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/OrderableFacility.h"
#include "game/hotel/facilities/OrderableFacilityRoom.h"
#include "game/hotel/facilities/RoomServiceItemRack.h"
#include "game/hotel/facilities/SelfServingFacilityRoom.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/facilities/StockItemTrashBin.h"
#include "game/hotel/facilities/VipFoothold.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/staff/PorterUnit.h"
#include "game/hotel/staff/WaiterUnit.h"
#include "game/hotel/units/StockItem.h"
#include "game/hotel/units/WaitingUnitQueue.h"

namespace velmora {
namespace {

using enum StockItemType;

class FacilityTest : public FacilityHotel {
protected:
    template <class T>
    static void StandOn(const T& ownerOfPad) {
        PutPlayerAt(ownerOfPad.GetInteractableZone().GetTransform());
    }

    /// The facility at which a guest plays its scene, as opposed to a shelf.
    static Ref<Facility> ReservedFacility() {
        // In a room with cleanable facilities, a reserved facility of another type is taken for a
        // shelf and passed over. Without any cleanable one, the first reserved facility is the
        // answer.
        const bool hasShelf = static_cast<bool>(TheRoom().GetComponentInChildren<CleanableFacility>());
        for (const auto& facility : TheRoom().GetComponentsInChildren<Facility>())
            if (facility->IsReserved() && (!hasShelf || facility.As<CleanableFacility>())) return facility;
        // Callers poll this until a guest has reserved something, so an empty reference is a
        // normal result.
        return {};
    }

    // On a timeout this records a failure but still returns the time spent, so the caller's own
    // bound is checked as well.
    double SecondsUntil(const std::function<bool()>& condition, double limit = 20) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil(condition, limit));
        return Time::Now() - start;
    }
};

TEST_F(FacilityTest, EachKindServesAGuestFromTheLineToTheExit) {
    struct Case {
        const char* kind;
        /// From the guest's arrival, with the hops and the swings of a door.
        double minSeconds, maxSeconds;
        // Left empty for kinds whose guests go away with nothing in their stack.
        std::optional<StockItemType> souvenir;
    };
    const Case cases[]{
        {"Toilet", 5.5, 5.8},
        {"VendingMachine", 0.4, 0.5, Beverage},
        {"ShavedIce", 0.4, 0.5, IceBucket},
        {"IceCream", 0.4, 0.5, IceCream},
        {"PhotoBooth", 6.2, 6.4, PhotoFrame},
        {"Bath", 5, 5.15},
        {"Grill", 6.2, 6.3},
        {"FishingSpot", 7.1, 7.3},
        {"Sunbed", 7.05, 9.5},
        {"Stall", 1.5, 1.6, Takoyaki},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        Open(KindNamed(test.kind), {RoomPad, WorkerPad});
        if (const auto stocked = Ref(TheRoom()).As<StockFacilityRoom>()) stocked->SetRestockAll();
        const Ref<GuestUnit> guest = SendGuest();
        // The soap has to be gone by the end: the stack is later expected to hold the souvenir
        // alone, or nothing. A Stall guest ends with 1 item, a Toilet guest with 0.
        Hand(*guest, {"Soap"});

        Ref<Facility> facility;
        // The facility is looked up again at each poll, so it is the one reserved at the moment
        // the guest has arrived.
        ASSERT_TRUE(RunUntil([&] { return (facility = ReservedFacility()) && guest->IsReached(); }, 20));
        EXPECT_LT(glm::distance(guest->GetTransform().Position2D(), facility->UnitPlaceHolder().Position2D()), 0.15F);
        const double seconds = SecondsUntil([&] { return !facility->IsReserved(); });
        // The clock starts only when a poll has noticed the arrival, so the lower bound gives way
        // by two frames.
        EXPECT_GE(seconds, test.minSeconds - 2 * FrameTime);
        EXPECT_LE(seconds, test.maxSeconds);

        RunFor(1);
        // One guest pays exactly one charge, 30, whatever the kind.
        EXPECT_EQ(Earned(), Charge);
        // During its scene a guest may hang below the facility; afterwards it must be a direct
        // child of the stage again.
        EXPECT_EQ(guest->Object().Parent(), &TheStage().Object());
        EXPECT_EQ(guest->GetCarrySlot()->StockAmount(), test.souvenir ? 1 : 0);
        if (test.souvenir) EXPECT_TRUE(guest->GetCarrySlot()->Any(*test.souvenir));
        EXPECT_TRUE(RunUntil([&] { return GuestsGone() == 1; }, 40));
    }
}

TEST_F(FacilityTest, StaffKeepEveryKindGoingWithoutThePlayer) {
    constexpr int Crowd = 20;
    for (const Kind& kind : AllKinds()) {
        SCOPED_TRACE(kind.name);
        Open(kind, {RoomPad, AdditionPad, "Foothold_12", PorterPad, SecondPorterPad, WorkerPad, SecondWaiterPad});
        // Full stacks of the wrong thing have to go into the bin first.
        Hand(The<PorterUnit>("Porter_0"), {"Soap", "Soap"});
        if (kind.name == "Restaurant") Hand(The<WaiterUnit>("Waiter_0"), {"Soap", "Soap"});

        for (int sent = 0; sent < Crowd; ++sent) {
            // A guest is sent only when the line has a place. A room that gets stuck shows up
            // here, with the number sent so far.
            ASSERT_TRUE(RunUntil([] { return !TheRoom().IsQueueFull(); }, 60)) << sent;
            SendGuest();
        }
        EXPECT_TRUE(RunUntil([&] { return GuestsGone() == Crowd; }, 180)) << GuestsGone();
        EXPECT_GE(Earned(), Crowd * Charge);
        // Twenty guests at 30 each make 600, and outside the restaurant the total must be exactly
        // that. In the restaurant it may reach 1200.
        EXPECT_LE(Earned(), (kind.name == "Restaurant" ? 2 : 1) * Crowd * Charge);

        // With no guests left, the staff get 30 s to finish their chores. Anyone still busy after
        // that is caught in a loop or stuck on its way.
        RunFor(30);
        for (const auto& worker : TheStage().GetComponentsInChildren<CarrierUnit>())
            EXPECT_FALSE(worker->IsWorking() || worker->IsRunning()) << worker->Object().Path();
    }
}

TEST_F(FacilityTest, ThePlayerFillsUpAtARackAndEmptiesAtTheBin) {
    Open(KindNamed("Toilet"));
    PlayerStack().SetMaxSlotCount(3);
    StandOn(The<StockItemRack>());
    EXPECT_NEAR(SecondsUntil([] { return PlayerStack().GetItemAmount(ToiletPaper) == 3; }), 0.95, 0.1);
    // A further second on the pad must not push the stack past its 3 slots; a fourth item would
    // delay the fall to 2 that is timed next.
    RunFor(1);

    StandOn(The<StockItemTrashBin>());
    // The first item goes after about 0.45 s, the next about 0.7 s after it.
    EXPECT_NEAR(SecondsUntil([] { return PlayerStack().StockAmount() == 2; }), 0.45, 0.06);
    EXPECT_NEAR(SecondsUntil([] { return PlayerStack().StockAmount() == 1; }), 0.7, 0.05);
    // Leaving between two drops has to save the last item, even though the bin was already taking
    // them one by one.
    PutPlayerAside();
    RunFor(2);
    EXPECT_EQ(PlayerStack().StockAmount(), 1);
    // Items thrown away must not pile up as objects below the bin.
    EXPECT_TRUE(The<StockItemTrashBin>().GetComponentsInChildren<StockItem>().empty());
}

TEST_F(FacilityTest, ANewToiletIsEmptyAndOneRollLastsThreeGuests) {
    // No pad is paid at the start, because the room has to be opened during play to show that its
    // toilet begins empty.
    Open(KindNamed("Toilet"), {});
    Buy(RoomPad);
    RunFor(3);
    StockFacility& toilet = First<StockFacility>();
    for (int i = 0; i < 4; ++i) SendGuest();
    RunFor(10);
    // All four still stand in line, since a toilet without paper takes nobody.
    EXPECT_EQ(TheRoom().GetWaitingUnitQueue().WaitingUnitCount(), 4);

    PlayerStack().SetMaxSlotCount(3);
    // The soap between the rolls must not keep the toilet from getting its paper.
    Hand(The<PlayerUnit>(), {"ToiletPaper", "Soap", "ToiletPaper"});
    StandOn(toilet);
    ASSERT_TRUE(RunUntil([&] { return !toilet.IsOutOfStock(); }, 1));
    // Stepping away as soon as the toilet is stocked limits the delivery to one roll, so one of
    // the two stays in the stack.
    PutPlayerAside();
    RunFor(40);
    EXPECT_EQ(PlayerStack().GetItemAmount(ToiletPaper), 1);
    EXPECT_TRUE(toilet.IsOutOfStock());
    // One roll serves three guests, which makes 90; the fourth is left waiting at an empty toilet.
    EXPECT_EQ(Earned(), 3 * Charge);
    EXPECT_EQ(TheRoom().GetWaitingUnitQueue().WaitingUnitCount(), 1);
}

TEST_F(FacilityTest, ALineThatIsSwitchedOffLeavesItsGuestsStanding) {
    Open(KindNamed("Toilet"));
    const Ref<GuestUnit> guest = SendGuest();
    RunFor(0.5);
    // The guest must still be on its way, or switching off the line would have no walk to stop.
    ASSERT_FALSE(guest->IsReached());

    TheRoom().GetWaitingUnitQueue().Object().SetActive(false);
    // One step lets the switch-off reach the guest before its position is noted.
    Step();
    const Vec2 stop = guest->GetTransform().Position2D();
    RunFor(1);
    EXPECT_TRUE(guest->IsReached());
    EXPECT_EQ(guest->GetTransform().Position2D(), stop);
}

TEST_F(FacilityTest, AShelfIsInStockEvenWhenItsCarrierWalksOffEarly) {
    Open(KindNamed("Bath"));
    StockFacility& shelf = First<StockFacility>();
    // Counts the towel objects below the shelf, which is separate from the amount the shelf
    // reports as usable.
    const auto towelsOnShow = [&] { return shelf.GetComponentsInChildren<StockItem>().size(); };
    PlayerStack().SetMaxSlotCount(3);
    Hand(The<PlayerUnit>(), {"Towel", "Towel", "Towel"});
    StandOn(shelf);
    ASSERT_TRUE(RunUntil([&] { return shelf.CurrentAmount() > 0; }));
    // The player leaves once the first towels count as stock, with part of the bundle possibly
    // still on its way. The whole bundle of three must show up all the same.
    PutPlayerAside();
    RunFor(1);
    EXPECT_FALSE(shelf.IsOutOfStock());
    EXPECT_EQ(towelsOnShow(), 3U);

    SendGuest();
    SendGuest();
    ASSERT_TRUE(RunUntil([&] { return shelf.CurrentAmount() == 1; }, 30));
    // One carried towel stocks three. Two guests bring the shelf from 3 down to 1, and the two
    // towels still carried would make 1 + 3 + 3 = 7, but only 6 are shown. Both carried towels are
    // used up nevertheless.
    EXPECT_EQ(shelf.LackingBundleAmount(), 2);
    StandOn(shelf);
    RunFor(3);
    EXPECT_EQ(towelsOnShow(), 6U) << "the last bundle is cut off";
    EXPECT_EQ(PlayerStack().StockAmount(), 0);
}

TEST_F(FacilityTest, DirtyBathsHoldTheLineUntilAnotherOpens) {
    Open(KindNamed("Bath"));
    auto& room = TheRoom<SelfServingFacilityRoom>();
    room.SetRestockAll();
    const auto& baths = room.CleanableFacilities();
    // The first two baths are the ones open from the start, so the full shelf alone cannot get the
    // guest served.
    for (int i = 0; i < 2; ++i) baths[i]->GetCleanableObject().SetDirty(true);
    SendGuest();
    RunFor(10);
    EXPECT_TRUE(room.IsDirty());
    EXPECT_EQ(Earned(), 0);

    Buy(AdditionPad);
    // The third bath becomes dirty only after use, which proves that the waiting guest moved on to
    // it. The fourth stays closed, as one addition opens one bath.
    EXPECT_TRUE(RunUntil([&] { return baths[2]->IsDirty(); }, 30));
    EXPECT_FALSE(baths[3]->IsActive());
    EXPECT_EQ(room.UserRoomData().Level(), 2);
}

TEST_F(FacilityTest, APorterLeavesAClosedRoomAloneAndDropsWhatThePlayerRestocks) {
    // The porter is hired while the room's own pad is unpaid, so it has an empty room in reach but
    // no right to serve it.
    Open(KindNamed("Bath"), {PorterPad});
    PorterUnit& porter = The<PorterUnit>("Porter_0");
    RunFor(3);
    EXPECT_FALSE(porter.IsWorking());

    Buy(RoomPad);
    // Waits for the porter to be under way with two items, so that the restocking takes away the
    // purpose of a delivery in progress.
    ASSERT_TRUE(RunUntil([&] { return porter.Stack().StockAmount() == 2 && porter.IsRunning(); }));
    TheRoom<StockFacilityRoom>().SetRestockAll();
    // No step is run in between: the restocking itself has to release the porter.
    EXPECT_FALSE(porter.IsWorking());
    RunFor(10);
    EXPECT_EQ(porter.Stack().StockAmount(), 2);
    // A local position near zero means that the porter is back at the origin of its parent. It
    // keeps its two items.
    EXPECT_LT(glm::length(Vec2(porter.GetTransform().LocalPosition())), 0.15F);
}

// The toilets run out as their room starts, while the bath after them has not yet hidden its empty shelf.
TEST_F(FacilityTest, APorterOfAnEarlierSessionIsGivenNoFacilityOfARoomThatIsStillLocked) {
    Open(KindNamed("Toilet"), {RoomPad, PorterPad}, &KindNamed("Bath"));
    const PorterUnit& porter = The<PorterUnit>("Porter_0");
    const auto& toilets = TheRoom<StockFacilityRoom>();
    const auto& bath = The<SelfServingFacilityRoom>("Facility_1");
    ASSERT_FALSE(bath.IsUnlocked());
    // Without a toilet in need of paper the porter would have no reason to look for targets, and
    // the test would pass without proving anything.
    ASSERT_TRUE(toilets.IsAnyOutOfStock());

    const auto hasLockedTarget = [&] {
        return std::ranges::any_of(porter.TargetFacilities(), [&](const auto& target) {
            return std::ranges::count(bath.Facilities(), target) > 0;
        });
    };
    // Checked once before any time passes, because targets may be handed out while the hotel is
    // being opened.
    bool wasGivenTheBath = hasLockedTarget();
    EXPECT_TRUE(RunUntil(
        [&] {
            // The flag stays set once raised, so a target held for a single poll is not
            // overlooked.
            wasGivenTheBath = wasGivenTheBath || hasLockedTarget();
            return !toilets.IsAnyOutOfStock() && !porter.IsWorking();
        },
        60));
    EXPECT_FALSE(wasGivenTheBath);
}

TEST_F(FacilityTest, TheStallResumesItsGaugeAndItsWorkerTakesOverForGood) {
    Open(KindNamed("Stall"));
    GaugeFillingFacility& stall = First<GaugeFillingFacility>();
    for (int i = 0; i < 3; ++i) SendGuest();
    RunFor(8);
    EXPECT_EQ(stall.GetWaitingUnitQueue().WaitingUnitCount(), 2);

    // Serving takes about 1.5 s. One second of work leaves some 0.5 s, which is what the second
    // visit needs; a gauge that had started over would need the full time again.
    StandOn(stall.GetWorkFoothold());
    RunFor(1);
    PutPlayerAside();
    RunFor(3);
    EXPECT_EQ(Earned(), 0);
    StandOn(stall.GetWorkFoothold());
    EXPECT_NEAR(SecondsUntil([] { return Earned() > 0; }), 0.55, 0.1);

    // The player is still on the pad when the worker starts, and leaves it afterwards.
    Buy(WorkerPad);
    ASSERT_TRUE(RunUntil([&] { return stall.IsWorkerUnlocked(); }));
    SendGuest();
    RunFor(0.5);
    PutPlayerAside();
    EXPECT_TRUE(RunUntil([&] { return GuestsGone() == 4; }, 60));
    // The three guests from the start and the one sent after the hiring each pay once, 120 in all.
    // The worker must go on although the player has left its pad.
    EXPECT_EQ(Earned(), 4 * Charge);
}

TEST_F(FacilityTest, ThePlayerServesACourseFromTheBottomOfTheStack) {
    Open(KindNamed("Restaurant"));
    SendGuest();
    Ref<OrderableFacility> seat;
    // The seat is kept from the last poll, so it is set when the order appears. Before a guest has
    // reserved one, the conversion gives an empty reference.
    ASSERT_TRUE(
        RunUntil([&] { return (seat = ReservedFacility().As<OrderableFacility>()) && seat->IsOrdering(); }, 20));

    PlayerStack().SetMaxSlotCount(7);
    Hand(The<PlayerUnit>(), {"Soap", "Mango", "Mango", "Soup", "Soup", "Rice", "Rice"});
    const int dishes = ItemHandling::Total(seat->OrderingItems());
    StandOn(*seat);
    // The first dish takes about 0.15 s and each further one 0.82 s. An order of three dishes thus
    // takes 0.15 + 0.82 * 2 = 1.79 s.
    EXPECT_NEAR(SecondsUntil([&] { return !seat->IsOrdering(); }), 0.15 + 0.82 * (dishes - 1), 0.15);
    RunFor(0.5);
    EXPECT_EQ(Earned(), Charge);
    // Only ordered dishes leave the stack, so three dishes leave 4 of the 7 items, the soap among
    // them.
    EXPECT_EQ(PlayerStack().StockAmount(), 7 - dishes);
}

TEST_F(FacilityTest, AWaiterWithAFullStackDoesNotWaitAtARack) {
    Open(KindNamed("Restaurant"), {RoomPad, WorkerPad});
    WaiterUnit& waiter = The<WaiterUnit>("Waiter_0");
    waiter.Stack().SetMaxSlotCount(2);
    Hand(waiter, {"Rice", "Rice"});
    // The soup is missing and both slots hold rice, so the waiter sets out for a refill it has no
    // room for. It has to give up and wait instead of standing at the rack.
    waiter.SetTargets({{Rice, 1}, {Soup, 1}});
    ASSERT_TRUE(RunUntil([&] { return waiter.Status() == WaiterUnit::WaiterStatus::Refill; }));
    EXPECT_TRUE(RunUntil([&] { return waiter.Status() == WaiterUnit::WaiterStatus::Wait; }));
    EXPECT_FALSE(waiter.IsWorking());
}

TEST_F(FacilityTest, AWaiterServesTheGuestWhoHasWaitedLongestWhereverItSits) {
    Open(KindNamed("Restaurant"), {RoomPad, WorkerPad});
    WaiterUnit& waiter = The<WaiterUnit>("Waiter_0");
    // With no room in its hands, it takes on no order.
    waiter.Stack().SetMaxSlotCount(0);
    const auto& seats = TheRoom<OrderableFacilityRoom>().Facilities();
    const auto ordering = [&](const Ref<OrderableFacility>& seat) { return seat->IsOrdering(); };

    // The first guest gets the last seat, and the second one of those in front of it.
    for (std::size_t i = 0; i + 1 < seats.size(); ++i) seats[i]->SetReserved(true);
    // With the seats before it marked as reserved, the last seat is the only one this guest can
    // get.
    SendGuest();
    ASSERT_TRUE(RunUntil([&] { return seats.back()->IsOrdering(); }, 30));
    // The marks are removed only after the first guest has ordered, so that its wait is certainly
    // the longer one.
    for (std::size_t i = 0; i + 1 < seats.size(); ++i) seats[i]->SetReserved(false);
    SendGuest();
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count_if(seats, ordering) == 2; }, 30));

    waiter.Stack().SetMaxSlotCount(8);
    Hand(waiter, {"Rice", "Rice", "Rice", "Rice", "Soup", "Soup", "Soup", "Soup"});
    // The targets equal what the waiter already carries, so nothing has to be fetched and it can
    // go straight to a guest.
    waiter.SetTargets(ItemHandling::Carried(waiter.Stack()));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(waiter.CurrentTarget()); }));
    // The second guest sits earlier in the list, so a search that took the first ordering seat
    // would choose wrongly here.
    EXPECT_EQ(waiter.CurrentTarget(), seats.back());
}

TEST_F(FacilityTest, RoomServiceGoesFromTheBellToTheTip) {
    Open(KindNamed("Toilet"), {RoomServicePad});
    GuestRoom& room = RoomNo(0);
    // Starts the time since entering the stage afresh, so that the first stay falls into the
    // period in which nobody rings.
    TheStage().Record().UpdateLastStageEnteredTime();
    ReceiveGuestInto(room);
    ASSERT_TRUE(RunUntil([&] { return room.IsDirty(); }, 60)) << "nobody rings in the first minutes";
    room.SetAllFurnitureClean();
    // Three minutes carry the hotel past that quiet period before the next guest comes.
    RunFor(180);

    ReceiveGuestInto(room);
    ASSERT_TRUE(RunUntil([&] { return room.RoomServiceFoothold().IsActiveAndEnabled(); }, 40));
    const Ref<RoomServiceItemRack> rack = room.TargetRoomServiceItemRack();
    PlayerStack().SetMaxSlotCount(3);
    StandOn(*rack);
    RunFor(3);
    // One item is handed out although the stack has three slots, as the guest asked for one.
    EXPECT_EQ(PlayerStack().GetItemAmount(*room.RoomServiceItemType()), 1);

    // Bills and cash are added up, so the tip counts whether or not the player has already picked
    // it up.
    const std::int64_t before = CashInBills() + Cash().GetAmount();
    StandOn(room.RoomServiceFoothold());
    RunFor(1.5);
    EXPECT_EQ(PlayerStack().StockAmount(), 0);
    EXPECT_FALSE(TheStage().IsWaitingRoomService());
    EXPECT_FALSE(rack->GetInteractableZone().IsActiveAndEnabled());
    EXPECT_GT(CashInBills() + Cash().GetAmount(), before);
    // After being served, the guest still finishes its stay and leaves the room dirty as usual.
    ASSERT_TRUE(RunUntil([&] { return room.IsDirty(); }, 20));

    // The next request is withdrawn when its guest has to leave.
    room.SetAllFurnitureClean();
    RunFor(180);
    ReceiveGuestInto(room);
    ASSERT_TRUE(RunUntil([&] { return room.RoomServiceFoothold().IsActiveAndEnabled(); }, 40));
    const Ref<RoomServiceItemRack> nextRack = room.TargetRoomServiceItemRack();
    room.CancelUsingFacility();
    // Cancelling must close both the request and the rack's pad at once, without a step.
    EXPECT_FALSE(TheStage().IsWaitingRoomService());
    EXPECT_FALSE(nextRack->GetInteractableZone().IsActiveAndEnabled());
}

TEST_F(FacilityTest, ACatDrawnOnAPadOrAWorkSpotWorksThere) {
    for (const Kind& kind : AllKinds()) {
        Open(kind);
        // It is only shown while a VIP waits.
        for (const Ref<VipFoothold>& pad : TheStage().GetComponentsInChildren<VipFoothold>()) pad->SetActive(true);
        Step(2);
        for (const Ref<Foothold>& pad : TheStage().GetComponentsInChildren<Foothold>()) {
            // Pads that are hidden or cannot be used at the moment have no reason to react and are
            // skipped.
            if (!pad->CanInteraction() || !pad->GetInteractableZone().Object().IsActive()) continue;
            for (const Vec2 feet : PointsWhereACatIsDrawnOn(DrawnFloorOf(*pad))) {
                // Empty-handed, so that no rack's pad fills up and goes.
                PlayerStack().RemoveAll();
                The<PlayerUnit>().GetTransform().SetPosition(feet);
                // The pad needs a moment to grow; a scale above 1.05 is the sign that it has
                // noticed the player.
                RunFor(0.4);
                // Where furniture pushes it away, the cat is not drawn.
                const Vec2 at = feet - pad->GetTransform().Position2D();
                if (glm::distance(The<PlayerUnit>().GetTransform().Position2D(), feet) < 0.01F)
                    EXPECT_GT(pad->GetCanvas().LocalScale().x, 1.05F)
                        << kind.name << ": " << pad->Object().Path() << " at " << at.x << ", " << at.y;
                PutPlayerAside();
                // The pad has to shrink back first, or the next point could pass on the growth
                // left over from this one.
                RunFor(0.3);
            }
        }
    }
}

} // namespace
} // namespace velmora
