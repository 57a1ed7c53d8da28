#pragma once

#include "game/foundation/Enums.h"
#include "game/hotel/facilities/FacilityRoom.h"

namespace velmora {

class OrderableFacility;
class StockItemRack;
class StockItemTrashBin;

/// The restaurant. Its racks are its menu.
class OrderableFacilityRoom final : public FacilityRoom {
public:
    /// The seats.
    const std::vector<Ref<OrderableFacility>>& Facilities() const { return facilities; }
    /// Empty for what is not on the menu.
    Ref<StockItemRack> RackOf(StockItemType type) const;
    StockItemTrashBin& TrashBin() const { return *trashBin; }

private:
    void OnStart() override;
    void OnUnlockFinish() override;
    Ref<Facility> FindFreeFacility() const override;

    std::vector<Ref<OrderableFacility>> facilities;
    std::vector<Ref<StockItemRack>> itemRacks;
    Ref<StockItemTrashBin> trashBin;

    BOOST_DESCRIBE_CLASS(OrderableFacilityRoom, (FacilityRoom), (), (), (facilities, itemRacks, trashBin))
};

} // namespace velmora
