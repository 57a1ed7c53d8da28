/*
 * Surveys the hotel once, when a planner is built, and lists what can be done there as chores with
 * a spot, a worth and a time. Best then weighs worth against time, counted from where the cat is
 * when it is asked. The list is not refreshed, so a changed hotel needs a new planner. The isDone
 * callbacks hold references of their own and read the live game, so a chore can be copied out and
 * followed after the planner is gone. Goods pass through AddDelivery, which may put a fetch or a
 * discard in place of the delivery, so that one job is finished over several plans.
 */
#include "playtest/player/ChorePlanner.h"

#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/GaugeFillingFacility.h"
#include "game/hotel/facilities/GaugeFillingFacilityRoom.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/OrderableFacility.h"
#include "game/hotel/facilities/RoomServiceItemRack.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/facilities/StockFacilityRoom.h"
#include "game/hotel/facilities/StockItemTrashBin.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/staff/CleanerUnit.h"
#include "game/hotel/staff/PorterUnit.h"
#include "game/hotel/staff/QueueWorkerUnit.h"
#include "game/hotel/staff/WaiterUnit.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "playtest/Hotel.h"

namespace velmora {
namespace {

/// In world units a second, with detours counted in.
constexpr float Pace = 1.3F;
/// Keeps a trifle underfoot from beating everything else.
constexpr float Overhead = 2;

namespace Worth {
// High enough to win from afar: a pad 13 units away takes 2 + 10 + 2 seconds and scores 100 / 196,
// about 0.51, while a chore of worth 1 that is underfoot and takes no time scores 1 / 4.
constexpr float Pad = 100;
/// All that is still lacking for the next pad, when that much lies about and when it does not.
constexpr float MissingCash = 12;
constexpr float Savings = 2;
constexpr float Reception = 1.5F;
constexpr float Cleaning = 1;
constexpr float Stall = 1.5F;
constexpr float Restocking = 2;
constexpr float Serving = 1.5F;
constexpr float RoomService = 6;
/// Factors: for what the staff will get to by themselves, and for finishing a delivery that has been begun.
constexpr float WithStaff = 0.05F;
constexpr float InHand = 2;
} // namespace Worth

/// Bills this close together are picked up in one go.
constexpr float HeapRadius = 1;

Vec2 PlaceOf(const Component& component) {
    return component.GetTransform().Position2D();
}

// Measures the straight line, not the path: 6.5 units count as 5 seconds.
float WalkSeconds(Vec2 from, Vec2 to) {
    return glm::distance(from, to) / Pace;
}

/// Items are handed over on a stock pad, whose zone is the one that the facility, the rack or the bin listens to.
Chore OnStockPad(Chore chore, const InteractableZone& zone) {
    // The ground is a stock pad even if no foothold is found above the zone; then only drawn stays
    // empty.
    chore.ground = Chore::Ground::StockPad;
    if (const Ref<Foothold> pad = zone.Object().GetComponentInParent<Foothold>()) chore.drawn = &pad->Object();
    return chore;
}

} // namespace

// The stage must already have its player, which is dereferenced here. The stack is taken from the
// cat, so _cat has to stay declared before _stack. The order of the calls settles ties, since Best
// keeps the earlier of two equal chores.
ChorePlanner::ChorePlanner(const Stage& stage)
    : _stage(stage), _cat(*stage.TryGetStageDriven<PlayerUnit>()), _stack(_cat.GetCarrySlot()) {
    AddMoney();
    AddReception();
    AddCleaning();
    AddStalls();
    AddRestocking();
    AddServing();
    AddRoomService();
}

// Returns nothing when there is no chore or the filter turns all of them down.
std::optional<Chore> ChorePlanner::Best(const std::function<bool(const Chore&)>& among) const {
    std::optional<Chore> best;
    float bestValue = 0;
    for (const Chore& chore : _chores) {
        if (among && !among(chore)) continue;
        // Squared, so that the player finishes what is at hand before it crosses the hotel.
        const float seconds = Overhead + WalkSeconds(PlaceOf(_cat), chore.spot) + chore.seconds;
        // The first candidate is taken whatever its value, so even a chore of worth 0 is better
        // than none. Squaring makes distance tell: a pad's 0.51 at 13 units falls to 100 / 576,
        // about 0.17, at 26.
        if (const float value = chore.worth / (seconds * seconds); !best || value > bestValue) {
            best = chore;
            bestValue = value;
        }
    }
    return best;
}

void ChorePlanner::AddMoney() {
    // The pads are listed in the order in which the hotel is meant to grow, so the first is the one to save up for.
    const Ref<UnlockFoothold> pad = _stage.GetFirstOrDefaultUnlockableFoothold();
    // With nothing left to buy, bills are not collected either.
    if (!pad || pad->RemainingPrice() == 0) return;

    // Either collects or pays, never both in one plan. With a price of 500 and 380 in cash, 120 is
    // lacking and the pad is not offered until the whole sum is there.
    if (const std::int64_t lacking = pad->RemainingPrice() - Hotel::Cash(); lacking > 0) return AddCollecting(lacking);
    _chores.push_back({.verb = "pay",
                       .subject = pad,
                       .spot = PlaceOf(*pad),
                       .isDone = [pad] { return pad->RemainingPrice() == 0 || Hotel::Cash() == 0; },
                       .worth = Worth::Pad,
                       .seconds = 2,
                       .needsEntering = true,
                       .ground = Chore::Ground::Pad,
                       .drawn = &pad->Object()});
}

// Offers each collectable bill as a chore of its own, but values it by the heap around it, since
// one walk picks up the neighbours too. The caller guarantees that lacking is above 0, as it is
// divided by below.
void ChorePlanner::AddCollecting(std::int64_t lacking) {
    struct Lying {
        Ref<Bill> bill;
        Vec2 place;
        std::int64_t amount;
    };
    std::vector<Lying> bills;
    std::int64_t total = 0;
    // Bills that cannot be collected yet still count towards the total and the heaps; they are
    // only left out as targets.
    for (const Ref<Bill>& bill : _stage.Object().GetComponentsInChildren<Bill>()) {
        bills.push_back({bill, PlaceOf(*bill), bill->GetBillData().Amount});
        total += bills.back().amount;
    }

    const float worthOfAll = total >= lacking ? Worth::MissingCash : Worth::Savings;
    for (const Lying& each : bills) {
        if (!each.bill->IsCollectable()) continue;
        const Ref<BillStack> pile = each.bill->GetComponentInParent<BillStack>();
        std::int64_t heap = 0;
        // A bill is at distance 0 from itself, so its heap holds at least its own amount.
        for (const Lying& other : bills)
            if (glm::distance(each.place, other.place) < HeapRadius) heap += other.amount;
        // With 120 lacking and 150 lying about, a heap of 60 has a share of 0.5 and a worth of 12
        // * 0.5 = 6. If only 100 lay about, it would be 2 * 0.5 = 1. The cap keeps a heap of 300
        // from counting for more than the pad needs.
        const float share = std::min(static_cast<float>(heap) / static_cast<float>(lacking), 1.0F);
        _chores.push_back({.verb = "collect",
                           .subject = each.bill,
                           .spot = each.place,
                           .isDone = [bill = each.bill] { return !bill->IsCollectable(); },
                           .worth = worthOfAll * share,
                           .endsWithStop = static_cast<bool>(pile),
                           .ground = pile ? Chore::Ground::Pile : Chore::Ground::None,
                           .drawn = pile ? &pile->Object() : nullptr});
    }
}

void ChorePlanner::AddReception() {
    const Ref<HotelCounter> counter = _stage.TryGetStageDriven<HotelCounter>();
    const Ref<QueueWorkerUnit> post = counter->Cashiers().front();
    // Serves both to decide whether the chore is offered and to end it. A new check-in needs a
    // waiting guest and a free room, but a room already reserved at the post keeps the chore open
    // without either.
    const auto isDone = [counter, post] {
        const bool canBegin = !post->GetWaitingUnitQueue().IsEmpty() && Hotel::HasFreeRoom();
        return !counter->GetWorkFoothold().CanInteraction() || !(canBegin || Hotel::IsRoomReservedAt(*post));
    };
    if (isDone()) return;
    // Counts the open rooms that can take a guest, not the queue: three give a worth of 4.5. It is
    // at least 1, because a reserved room can keep reception going when no other is free.
    const auto guests =
        std::max<std::ptrdiff_t>(std::ranges::count_if(Hotel::Open<GuestRoom>(), &GuestRoom::CanCheckIn), 1);
    _chores.push_back({.verb = "receive at",
                       .subject = counter,
                       .spot = PlaceOf(counter->GetWorkFoothold()),
                       .isDone = isDone,
                       .worth = Worth::Reception * static_cast<float>(guests),
                       .seconds = HotelCounter::ReceptionDuration});
}

// Leaves out what a cleaner is already coming for, and marks down the other dirty things in rooms
// that have a cleaner in charge.
void ChorePlanner::AddCleaning() {
    const auto cleaners = Hotel::Hired<CleanerUnit>();
    for (const Ref<ICleanableRoom>& room : _stage.GetAllStageDrivenListIncludeSubclass<ICleanableRoom>()) {
        if (!room->IsUnlocked() || !room->IsDirty()) continue;
        const bool isStaffed = std::ranges::any_of(
            cleaners, [&](const auto& cleaner) { return std::ranges::count(cleaner->RoomsInCharge(), room) > 0; });
        for (const Ref<CleanableObject>& object : room->CleanableObjects()) {
            const auto isComingForIt = [&](const auto& cleaner) { return cleaner->TargetObject() == object; };
            if (!object->IsDirty() || std::ranges::any_of(cleaners, isComingForIt)) continue;
            // In a staffed room the worth is 0.05 instead of 1. As time is squared, an unstaffed
            // piece still wins until it takes about 4.5 times as long, the root of 20.
            _chores.push_back({.verb = "clean",
                               .subject = object,
                               .spot = object->UnitPlaceHolder().Position2D(),
                               .isDone = [object] { return !object->IsDirty(); },
                               .worth = Worth::Cleaning * (isStaffed ? Worth::WithStaff : 1),
                               .seconds = CleanableObject::Duration,
                               .ground = Chore::Ground::Furniture,
                               .drawn = &object->Object()});
        }
    }
}

void ChorePlanner::AddStalls() {
    for (const auto& room : Hotel::Open<GaugeFillingFacilityRoom>()) {
        const Ref<GaugeFillingFacility> stall = room->GetFacility();
        const auto isDone = [stall] { return stall->IsWorkerUnlocked() || stall->GetWaitingUnitQueue().IsEmpty(); };
        // The second condition is asked only before the chore is offered. Once the cat is at work,
        // the chore lasts until the queue is empty or a worker is unlocked.
        if (isDone() || !stall->GetWaitingUnitQueue().IsWaitingUnit()) continue;
        const auto guests = static_cast<float>(stall->GetWaitingUnitQueue().WaitingUnitCount());
        // One visit serves the whole queue, so worth and time both grow with it: three guests give
        // 4.5 for three durations.
        _chores.push_back({.verb = "work at",
                           .subject = stall,
                           .spot = PlaceOf(stall->GetWorkFoothold()),
                           .isDone = isDone,
                           .worth = Worth::Stall * guests,
                           .seconds = GaugeFillingFacility::Duration * guests});
    }
}

void ChorePlanner::AddRestocking() {
    // A single hired porter lowers the worth from 2 to 0.1 in all stock rooms.
    const float worth = Worth::Restocking * (Hotel::Hired<PorterUnit>().empty() ? 1 : Worth::WithStaff);
    for (const auto& room : Hotel::Open<StockFacilityRoom>()) {
        // Added up over the room, so that one fetch can cover more than one facility. If two lack
        // 2 and 3, a fetch for either goes on until the stack holds 5 of its type or is full.
        int wanted = 0;
        for (const auto& facility : room->Facilities()) wanted += facility->LackingBundleAmount();
        for (const auto& facility : room->Facilities()) {
            // Offered only once the facility has run out, but then carried on until it is full or
            // the stack has no more of the type.
            if (!facility->IsOutOfStock()) continue;
            const StockItemType type = facility->GetStockItemType();
            // The stack is copied into the callback, which may outlive this planner; using the
            // member would capture the planner itself.
            const auto isDone = [facility, type, stack = _stack] { return facility->IsFull() || !stack->Any(type); };
            AddDelivery(OnStockPad({.verb = "restock",
                                    .subject = facility,
                                    .spot = PlaceOf(facility->GetInteractableZone()),
                                    .isDone = isDone,
                                    .worth = worth,
                                    .seconds = 1,
                                    .needsEntering = true},
                                   facility->GetInteractableZone()),
                        type, wanted);
        }
    }
}

void ChorePlanner::AddServing() {
    // With a waiter about, two would fetch the same dish.
    if (!Hotel::Hired<WaiterUnit>().empty()) return;
    for (const auto& seat : _stage.GetAllStageDrivenList<OrderableFacility>()) {
        // One delivery for each type ordered, as each may need a different rack. It ends when the
        // stack holds nothing more that the seat has ordered.
        for (const auto& [type, amount] : seat->OrderingItems())
            AddDelivery(OnStockPad({.verb = "serve",
                                    .subject = seat,
                                    .spot = PlaceOf(seat->GetInteractableZone()),
                                    .isDone = [seat, stack = _stack] { return !seat->OrdersAnyOf(*stack); },
                                    .worth = Worth::Serving,
                                    .seconds = 1,
                                    .needsEntering = true},
                                   seat->GetInteractableZone()),
                        type, amount);
    }
}

void ChorePlanner::AddRoomService() {
    for (const auto& room : Hotel::Open<GuestRoom>()) {
        // The pad appears once the guest has come to the door.
        if (!room->RoomServiceItemType() || !room->RoomServiceFoothold().Object().IsActive()) continue;
        // No seconds are set, so only the walk counts as time, and a single item is enough.
        AddDelivery(OnStockPad({.verb = "bring room service to",
                                .subject = room,
                                .spot = PlaceOf(room->RoomServiceFoothold()),
                                .isDone = [room] { return !room->RoomServiceItemType(); },
                                .worth = Worth::RoomService,
                                .needsEntering = true},
                               room->RoomServiceFoothold().GetInteractableZone()),
                    *room->RoomServiceItemType(), 1);
    }
}

void ChorePlanner::AddDelivery(Chore delivery, StockItemType type, int amount) {
    // One item of the type is enough to set out with, even if more is wanted. Being in hand
    // doubles the worth, so restocking goes from 2 to 4 and a started delivery tends to be
    // finished.
    if (_stack->Any(type)) {
        delivery.worth *= Worth::InHand;
        return _chores.push_back(std::move(delivery));
    }

    // Without an open rack for the type, the delivery is dropped from this plan.
    const Ref<StockItemRack> rack = NearestRack(type);
    if (!rack) return;
    const Vec2 spot = PlaceOf(rack->GetInteractableZone());
    // The fetch is charged for the way on to the customer and the handover as well, or a rack
    // nearby would make a distant delivery look cheap. With 6.5 units to go and a second there,
    // that is 6 seconds; Best adds the walk to the rack.
    const float seconds = WalkSeconds(spot, delivery.spot) + delivery.seconds;
    // Here the stack is full of other types, so nothing could be picked up until it is emptied.
    if (_stack->EmptySlotCount() <= 0) return AddDiscarding(delivery.worth, seconds);

    // An amount of 0 still asks for one item. The fetch also ends when the stack is full or the
    // rack's zone is switched off, so the cat does not wait there in vain.
    const auto isDone = [rack, type, amount, stack = _stack] {
        const bool hasEnough = stack->GetItemAmount(type) >= std::max(amount, 1) || stack->EmptySlotCount() <= 0;
        return hasEnough || !rack->GetInteractableZone().IsActiveAndEnabled();
    };
    // needsEntering stays false, so a cat that already stands at the rack need not step off first.
    _chores.push_back(
        OnStockPad({"fetch from", rack, spot, isDone, delivery.worth, seconds}, rack->GetInteractableZone()));
}

// Offers each open bin with the worth and time of the delivery that it makes room for, and leaves
// it to Best to prefer the nearer one. It is done only when the whole stack is empty, not just one
// slot.
void ChorePlanner::AddDiscarding(float worth, float seconds) {
    for (const auto& bin : _stage.GetAllStageDrivenList<StockItemTrashBin>()) {
        if (!bin->GetInteractableZone().IsActiveAndEnabled()) continue;
        const auto isDone = [stack = _stack] { return stack->StockAmount() == 0; };
        _chores.push_back(
            OnStockPad({"empty the stack into", bin, PlaceOf(bin->GetInteractableZone()), isDone, worth, seconds},
                       bin->GetInteractableZone()));
    }
}

// Nearest to the cat, not to the place of delivery. The list is a copy, so erasing from it leaves
// the stage alone, and it is checked for being empty because min_element would then give an end
// that cannot be read.
Ref<StockItemRack> ChorePlanner::NearestRack(StockItemType type) const {
    auto racks = _stage.GetAllStageDrivenListIncludeSubclass<StockItemRack>();
    std::erase_if(racks, [&](const auto& rack) {
        return !rack->GetInteractableZone().IsActiveAndEnabled() || rack->ItemType() != type;
    });
    const auto distance = [&](const auto& rack) { return glm::distance(PlaceOf(*rack), PlaceOf(_cat)); };
    return racks.empty() ? nullptr : *std::ranges::min_element(racks, {}, distance);
}

} // namespace velmora
