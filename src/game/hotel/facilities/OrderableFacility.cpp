/*
 * Runs a restaurant seat as two sides that meet in `_orderingItems`. The guest's routine fills
 * that map through PlaceOrder, sleeps until it is empty, then leaves a bill and eats, once per
 * course. On the other side, a carrier standing still on the pad gets a ServeRoutine, and a dish
 * taken from its stack lowers the map at once. A change of the map is followed by AnnounceOrder,
 * which keeps the indicator and the listeners in step. Init has to come before the first guest,
 * since ordering needs the menu and billing needs the charge callback.
 */
#include "game/hotel/facilities/OrderableFacility.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/ParticleManager.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/StockItem.h"
#include "game/save/UserData.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDOrderingIndicator.h"

namespace velmora {
namespace {

/// Of each dish in a course; the upper bound is not reached.
constexpr int MinOrderCount = 0;
constexpr int MaxOrderCount = 3;
// Unlike MaxOrderCount this one is reached, because the caller adds one to it.
constexpr int MaxCourses = 2;

constexpr float JumpDuration = 0.5F;
constexpr float EatingSeconds = 1;
constexpr float PauseOnArrival = 0.1F;
constexpr float PauseBetweenDishes = 0.4F;

} // namespace

VELMORA_COMPONENT(OrderableFacility);

void OrderableFacility::Init(std::vector<StockItemType> orderableItemTypes,
                             std::function<std::int64_t()> chargeCalculator) {
    _orderableItemTypes = std::move(orderableItemTypes);
    _chargeCalculator = std::move(chargeCalculator);
}

InteractableZone& OrderableFacility::GetInteractableZone() const {
    return servingFoothold->GetInteractableZone();
}

bool OrderableFacility::OrdersAnyOf(const CarrySlot& slot) const {
    return std::ranges::any_of(_orderingItems, [&](const auto& entry) { return slot.Any(entry.first); });
}

void OrderableFacility::OnWake() {
    GetInteractableZone().OnStayZone.Connect(*this, &OrderableFacility::OnStayZone);
    GetInteractableZone().OnExitZone.Connect(*this, &OrderableFacility::EndServing);
}

Routine OrderableFacility::UseFacilityRoutine(Ref<GuestUnit> guest) {
    const Vec3 chair = unitOrderingPlaceHolder->Position();
    // A chair to the left of the dish place, say x 1 against x 3, makes the guest flip on landing.
    const bool facesRight = chair.x < dishPlaceHolder->Position().x;
    guest->EnterFurniture(*unitOrderingPlaceHolder);
    co_await guest->JumpToTargetRoutine(chair, {.duration = JumpDuration, .flipOnArrived = facesRight});
    ParticleManager::Instance()->ShowParticle("JumpPoof", chair);
    guest->GetAnimalModel().SetIsSitting(true);

    // Range(1, 3) gives one or two courses.
    for (int courses = Random().Range(1, MaxCourses + 1); courses > 0; --courses) {
        PlaceOrder();
        co_await WaitWhile([this] { return IsOrdering(); });

        // The charge is asked for now rather than at ordering, so a price that changed in between
        // counts.
        billStack->CreateBillAndPush(guest->GetTransform().Position(), _chargeCalculator());
        guest->ShowHappiness();
        co_await AnimateOnUseRoutine(guest);
    }

    guest->GetAnimalModel().SetIsSitting(false);
    co_await guest->JumpToTargetRoutine(unitPlaceHolder->Position(), {.jumpPower = 0.03F});
    guest->LeaveFurniture();
    // The seat is released only after the guest has jumped off, or the room could send the next
    // guest to an occupied chair.
    SetReserved(false);
    guest->ChooseNextFacility();
}

Routine OrderableFacility::AnimateOnUseRoutine(Ref<GuestUnit> guest) {
    guest->GetAnimalModel().SetIsWorking(true);
    guest->GetAnimalModel().SetIsEating(true);
    co_await WaitForSeconds(EatingSeconds);
    guest->GetAnimalModel().SetIsWorking(false);
    guest->GetAnimalModel().SetIsEating(false);
}

void OrderableFacility::PlaceOrder() {
    _orderedAt = Time::Now();
    for (const StockItemType type : _orderableItemTypes)
        if (const int count = Random().Range(MinOrderCount, MaxOrderCount); count > 0) _orderingItems[type] = count;
    // Draws of 0 for the whole menu would leave the order empty; the guest would then stop waiting
    // at once and pay for nothing. One random dish prevents that, which needs a menu that is not
    // empty.
    if (_orderingItems.empty()) _orderingItems[Random().Pick(_orderableItemTypes)] = 1;

    _hudOrderingIndicator = HUDCanvas::SpawnHud<HUDOrderingIndicator>(orderingHudPlaceHolder->Position());
    AnnounceOrder();
}

void OrderableFacility::AnnounceOrder() {
    // Clearing the field along with the despawn lets the next course start with a fresh indicator.
    if (!IsOrdering())
        HUDCanvas::DespawnHud(std::exchange(_hudOrderingIndicator, nullptr));
    else if (_hudOrderingIndicator)
        _hudOrderingIndicator->SetItems({_orderingItems.begin(), _orderingItems.end()});
    OnOrderItemsChanged.Emit(*this);
}

void OrderableFacility::OnStayZone(AnimalUnit& unit) {
    if (unit.IsRunning())
        EndServing(unit);
    else
        BeginServing(unit);
}

void OrderableFacility::BeginServing(AnimalUnit& unit) {
    // Has still holds for a routine that ran to its end, so a unit that stays put is not served
    // again until it runs or leaves.
    if (ItemHandling::IsCarrier(unit) && !_serveRoutines.Has(unit))
        _serveRoutines.Set(unit, StartRoutine(ServeRoutine(unit)));
}

Routine OrderableFacility::ServeRoutine(Ref<AnimalUnit> server) {
    const Ref<CarrySlot> slot = server->GetCarrySlot();
    co_await WaitForSeconds(PauseOnArrival);
    // Checked again after the pauses, as another carrier may have completed the order meanwhile.
    while (OrdersAnyOf(*slot)) {
        const RoutineHandle flight = TakeDish(*slot);
        // TakeDish has already lowered the order, so an empty one here means that this dish
        // completed it. The mission thus counts orders, not dishes.
        if (!IsOrdering() && server->IsPlayer())
            UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::Serve, "OrderableFacility");

        co_await flight;
        co_await WaitForSeconds(PauseBetweenDishes);
    }
}

// The slot must hold an ordered item, because the popped dish is used without a null check.
// ServeRoutine tests this right before the call, with no wait in between.
RoutineHandle OrderableFacility::TakeDish(CarrySlot& slot) {
    std::vector<StockItemType> ordered;
    for (const auto& [type, count] : _orderingItems) ordered.push_back(type);

    // Read before the pop, which changes what is on top.
    const Vec3 from = slot.TopTransform().Position();
    const Ref<StockItem> dish = slot.PopItemOrNull(ordered);
    dish->Object().SetParent(&Object());
    // Lowered at take-off, not on landing. With one dish left and two carriers, the second finds
    // nothing ordered and keeps its item.
    ItemHandling::Lower(_orderingItems, dish->GetStockItemType(), 1);
    AnnounceOrder();

    // The flight is a routine of its own, so that the dish lands when its server has already left.
    return StartRoutine(slot.ItemMoveRoutine(
        from, dishPlaceHolder, dish, [dish] { ResourceService::Destroy(dish); }, ItemHandling::HandOverDuration));
}

} // namespace velmora
