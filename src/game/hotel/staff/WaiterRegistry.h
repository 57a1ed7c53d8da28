#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class OrderableFacility;
class OrderableFacilityRoom;
class Stage;
class WaiterUnit;

/// A hotel's hired waiters and the restaurant that they share. It sits on the stage's object, and so ends with it.
class WaiterRegistry final : public Component {
public:
    static WaiterRegistry& Of(const Stage& stage);

    /// Empty until one has opened.
    const Ref<OrderableFacilityRoom>& Restaurant() const { return _restaurant; }
    void SetRestaurant(OrderableFacilityRoom& restaurant);
    void Register(WaiterUnit& waiter);

    /// Shares the open orders out among the idle waiters, or gives them to that one alone.
    void AssignUnits(const Ref<WaiterUnit>& onlyWaiter = {});
    /// Whether some waiter is on the way to the seat or is serving it.
    bool IsAttended(const OrderableFacility& seat) const;

private:
    void OnOrderItemsChanged(OrderableFacility& seat);

    Ref<OrderableFacilityRoom> _restaurant;
    /// In the order in which they started work.
    std::vector<Ref<WaiterUnit>> _waiterUnits;

    BOOST_DESCRIBE_CLASS(WaiterRegistry, (Component), (), (), ())
};

} // namespace velmora
