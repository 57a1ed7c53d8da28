/*
 * Polls the running hotel and puts into words whatever has stood still for more than 75 seconds.
 * Named faults such as a joystick that stays off are timed in unscaled time, while units are timed
 * in game time against a remembered place and dish count. Before a unit is timed, the helpers ask
 * whether it has reason to get on at all: a guest in the middle of a line or a worker without work
 * is left out. Both paths write to `_found`, which `Look` hands over and empties.
 */
#include "playtest/checks/StuckWatch.h"

#include "engine/core/Time.h"
#include "game/hotel/facilities/CleanableFacility.h"
#include "game/hotel/facilities/GaugeFillingFacility.h"
#include "game/hotel/facilities/GaugeFillingFacilityRoom.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/facilities/OrderableFacility.h"
#include "game/hotel/facilities/OrderableFacilityRoom.h"
#include "game/hotel/facilities/SelfServingFacilityRoom.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/staff/CleanerUnit.h"
#include "game/hotel/staff/PorterUnit.h"
#include "game/hotel/staff/QueueWorkerUnit.h"
#include "game/hotel/staff/WaiterUnit.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "playtest/Hotel.h"

namespace velmora {
namespace {

using std::ranges::any_of;

/// Longer than anything in the game is meant to take, the VIP's wait at the door included.
constexpr double Limit = 75;
// Stored as a start time once a fault is reported. Now minus infinity is minus infinity, which
// does not exceed `Limit`, so the fault stays silent until its clock is set anew.
constexpr double Reported = std::numeric_limits<double>::infinity();
// Measured from where the halt began, not from the last look, so slow drift adds up: two steps of
// 0.03 in one direction make 0.06 and count as a move.
constexpr float SmallestMove = 0.05F;
constexpr float BesideShelf = 1;

bool HasFreeSpot(const SelfServingFacilityRoom& room) {
    return any_of(room.CleanableFacilities(),
                  [](const auto& spot) { return spot->IsActive() && !spot->IsDirty() && !spot->IsReserved(); });
}

// Tells whether the head of the room's line could go in now. A self-serving room must pass two
// tests, a free spot here and a stocked, unreserved facility in the last statement. That last cast
// is to a reference, so a room of a kind not handled above it has to be a `StockFacilityRoom`, or
// the cast throws.
bool CanTakeGuest(const FacilityRoom& room) {
    if (const auto* stall = dynamic_cast<const GaugeFillingFacilityRoom*>(&room))
        return !stall->GetFacility().GetWaitingUnitQueue().IsFull();
    if (const auto* restaurant = dynamic_cast<const OrderableFacilityRoom*>(&room))
        return any_of(restaurant->Facilities(), [](const auto& seat) { return !seat->IsReserved(); });
    if (const auto* selfServing = dynamic_cast<const SelfServingFacilityRoom*>(&room))
        if (!HasFreeSpot(*selfServing)) return false;
    return any_of(dynamic_cast<const StockFacilityRoom&>(room).Facilities(),
                  [](const auto& facility) { return !facility->IsReserved() && facility->CurrentAmount() > 0; });
}

/// The guests who stand still for a good reason.
std::vector<Ref<GuestUnit>> GuestsWhoMustWait() {
    std::vector<Ref<GuestUnit>> guests;
    // The flag is added to the iterator as 0 or 1. In a line of three whose head can go on, only
    // the second and third are excused, and the head is expected to move. The test for an empty
    // line keeps `begin() + 1` from passing the end.
    const auto addLine = [&](const WaitingUnitQueue& line, bool canHeadGoOn) {
        if (!line.IsEmpty()) guests.insert(guests.end(), line.Units().begin() + canHeadGoOn, line.Units().end());
    };

    const HotelCounter& counter = *Stage::Instance()->TryGetStageDriven<HotelCounter>();
    addLine(counter.EntranceUnitQueue(), false);
    // The head of a cashier's line has no excuse once the cashier is above level 0 and there is a
    // free room or one already reserved at that desk.
    for (const auto& cashier : counter.Cashiers())
        addLine(cashier->GetWaitingUnitQueue(),
                cashier->Level() > 0 && (Hotel::HasFreeRoom() || Hotel::IsRoomReservedAt(*cashier)));
    for (const auto& room : Hotel::Open<FacilityRoom>()) addLine(room->GetWaitingUnitQueue(), CanTakeGuest(*room));
    // These rooms have a second line at the facility itself, besides the room's own line handled
    // above. Its head is expected to go on as soon as the worker is unlocked.
    for (const auto& room : Hotel::Open<GaugeFillingFacilityRoom>())
        addLine(room->GetFacility().GetWaitingUnitQueue(), room->GetFacility().IsWorkerUnlocked());
    for (const auto& room : Hotel::Open<GuestRoom>())
        if (room->RoomServiceItemType()) guests.push_back(room->OwnerUnit());
    return guests;
}

// Covers guests who stand in no line. A seated guest is judged by the seat alone and is excused
// only while ordering with no waiter hired; the shelf test is for the others, who may stand within
// 1 unit of the first shelf while all spots are taken.
bool WaitsForDishOrSpot(const GuestUnit& guest) {
    if (const auto seat = guest.Object().GetComponentInParent<OrderableFacility>())
        return seat->IsOrdering() && Hotel::Hired<WaiterUnit>().empty();
    return any_of(Hotel::Open<SelfServingFacilityRoom>(), [&](const auto& room) {
        const Vec2 shelf = room->Facilities().front()->UnitPlaceHolder().Position2D();
        return !HasFreeSpot(*room) && glm::distance(shelf, guest.GetTransform().Position2D()) < BesideShelf;
    });
}

// Gives 0 for a unit that has no such seat above it, so for that unit only a change of place
// counts as progress.
int DishesLeft(const AnimalAIUnit& unit) {
    const auto seat = unit.Object().GetComponentInParent<OrderableFacility>();
    return seat ? ItemHandling::Total(seat->OrderingItems()) : 0;
}

bool IsAnyColleagueWalking(const auto& crew) {
    return any_of(crew, [](const auto& worker) { return !worker->IsReached(); });
}

/// Workers at a fixed post are judged by their guests.
bool HasWorkToDo(const AnimalAIUnit& unit) {
    if (const auto* cleaner = dynamic_cast<const CleanerUnit*>(&unit))
        return any_of(cleaner->RoomsInCharge(), [](const auto& room) { return room->IsUnlocked() && room->IsDirty(); });
    // A porter who is not working is blamed for an empty shelf only while no porter walks, since
    // one on the way may be seeing to it. The porter asked about has already arrived when this is
    // called, so it does not count as walking itself.
    if (const auto* porter = dynamic_cast<const PorterUnit*>(&unit))
        return porter->IsWorking() || (any_of(Hotel::Open<StockFacilityRoom>(), &StockFacilityRoom::IsAnyOutOfStock) &&
                                       !IsAnyColleagueWalking(Hotel::Hired<PorterUnit>()));
    const auto* waiter = dynamic_cast<const WaiterUnit*>(&unit);
    // Workers of other kinds end here with false and are therefore not timed while they stand.
    return waiter && ItemHandling::Total(waiter->TargetItems()) > 0;
}

} // namespace

std::vector<std::string> StuckWatch::Look() {
    const bool isReady = Hotel::IsReady();
    // A hotel that is not ready counts as a joystick that is off, so a start that hangs is
    // reported as well.
    Watch("the joystick stays off", !isReady || !Hotel::CanSteer());
    Watch("no pad is on offer", isReady && !Stage::Instance()->GetFirstOrDefaultUnlockableFoothold() &&
                                    !Hotel::IsFinished(Stage::Instance()->StageId()));
    if (isReady) LookAtUnits();
    return std::exchange(_found, {});
}

void StuckWatch::Watch(const std::string& fault, bool isSeen) {
    // `try_emplace` keeps the start time of a known fault and sets it to now for a new one. A look
    // that does not see the fault restarts the clock, which also lifts `Reported`, so a fault that
    // comes back can be reported again.
    double& since = _faultsSince.try_emplace(fault, Time::UnscaledNow()).first->second;
    if (!isSeen) since = Time::UnscaledNow();
    if (Time::UnscaledNow() - since <= Limit) return;
    since = Reported;
    _found.push_back(fault);
}

void StuckWatch::LookAtUnits() {
    const std::vector<Ref<GuestUnit>> waiting = GuestsWhoMustWait();
    const auto shouldGetOn = [&](const AnimalAIUnit& unit) {
        // A unit that is still walking gets no excuse, not even a guest on the way to a place in a
        // line.
        if (!unit.IsReached()) return true;
        if (const auto* guest = dynamic_cast<const GuestUnit*>(&unit))
            return std::ranges::count(waiting, guest, &Ref<GuestUnit>::Get) == 0 && !WaitsForDishOrSpot(*guest);
        return dynamic_cast<const WorkerUnit&>(unit).Level() > 0 && HasWorkToDo(unit);
    };

    // Built afresh at each look. A unit that is skipped below or has left the hotel drops out, and
    // its clock starts from zero if it is timed again.
    std::vector<Halt> halts;
    for (const Ref<AnimalAIUnit>& unit : Stage::Instance()->Object().GetComponentsInChildren<AnimalAIUnit>()) {
        if (!shouldGetOn(*unit)) continue;
        const Vec2 place = unit->GetTransform().Position2D();
        const int dishesLeft = DishesLeft(*unit);
        const auto last = std::ranges::find(_halts, unit.Get(), [](const Halt& halt) { return halt.unit.Get(); });
        const bool hasMoved =
            last == _halts.end() || glm::distance(last->place, place) > SmallestMove || last->dishesLeft != dishesLeft;
        // Without progress the old entry is copied whole, with its first place and start time, so
        // the wait adds up over the looks and a reported halt stays reported.
        Halt& halt = halts.emplace_back(hasMoved ? Halt{unit, place, dishesLeft, Time::Now()} : *last);
        if (Time::Now() - halt.since <= Limit) continue;

        halt.since = Reported;
        const Vec2 cell = PlaneToCell(place);
        _found.push_back(
            fmt::format("{} makes no progress at cell ({:.2f}, {:.2f})", unit->Object().Path(), cell.x, cell.y));
    }
    _halts = std::move(halts);
}

} // namespace velmora
