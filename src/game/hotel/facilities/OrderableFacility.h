#pragma once

#include "engine/core/Signal.h"
#include "game/hotel/facilities/Facility.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/facilities/UnitRoutines.h"

namespace velmora {

class BillStack;
class HUDOrderingIndicator;
class InteractableZone;
class StockItemFoothold;

/// A seat in the restaurant. Its guest orders one or two courses, and pays for each when all of it has been served.
class OrderableFacility final : public Facility {
public:
    void Init(std::vector<StockItemType> orderableItemTypes, std::function<std::int64_t()> chargeCalculator);

    bool IsOrdering() const { return !_orderingItems.empty(); }
    /// What is still to be served.
    const ItemCounts& OrderingItems() const { return _orderingItems; }
    bool OrdersAnyOf(const CarrySlot& slot) const;
    /// The game time at which the current order was placed.
    double OrderedAt() const { return _orderedAt; }

    InteractableZone& GetInteractableZone() const;

    /// Ignored until the unit's last visit has been ended. Standing on the pad and moving call these.
    void BeginServing(AnimalUnit& unit);
    void EndServing(AnimalUnit& unit) { _serveRoutines.Remove(unit); }

    Routine UseFacilityRoutine(Ref<GuestUnit> guest) override;

    /// An order has been placed, or one of its items has been served.
    Signal<OrderableFacility&> OnOrderItemsChanged;

private:
    void OnWake() override;
    Routine AnimateOnUseRoutine(Ref<GuestUnit> guest) override;

    void PlaceOrder();
    void AnnounceOrder();
    void OnStayZone(AnimalUnit& unit);
    Routine ServeRoutine(Ref<AnimalUnit> server);
    RoutineHandle TakeDish(CarrySlot& slot);

    /// The chair.
    Ref<Transform> unitOrderingPlaceHolder;
    /// Where dishes land. The guest faces it.
    Ref<Transform> dishPlaceHolder;
    Ref<Transform> orderingHudPlaceHolder;
    Ref<StockItemFoothold> servingFoothold;
    Ref<BillStack> billStack;

    std::vector<StockItemType> _orderableItemTypes;
    std::function<std::int64_t()> _chargeCalculator;
    ItemCounts _orderingItems;
    double _orderedAt = 0;
    Ref<HUDOrderingIndicator> _hudOrderingIndicator;
    UnitRoutines _serveRoutines;

    BOOST_DESCRIBE_CLASS(OrderableFacility, (Facility), (), (),
                         (unitOrderingPlaceHolder, dishPlaceHolder, orderingHudPlaceHolder, servingFoothold, billStack))
};

} // namespace velmora
