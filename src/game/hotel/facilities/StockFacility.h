#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Enums.h"
#include "game/hotel/facilities/Facility.h"
#include "game/hotel/facilities/UnitRoutines.h"

namespace velmora {

class HUDOutOfStockIndicator;
class InteractableZone;
class RoomBase;
class StockItemFoothold;
class UserStockFacilityStateData;

/// A facility that uses up a saved stock, one unit for each guest. When it runs out it shows what it needs, and a pad
/// on which the player or a porter hands that over.
class StockFacility : public Facility {
public:
    /// The room that holds it supplies the record.
    virtual void Bind(UserStockFacilityStateData& record, RoomBase& room);
    /// Whether the room that holds it is open. A facility of a locked room runs short all the same.
    bool IsInOpenRoom() const;

    StockItemType GetStockItemType() const { return stockItemType; }
    int CurrentAmount() const;
    bool IsOutOfStock() const { return _isOutOfStock; }
    /// Whether it wants no more items.
    virtual bool IsFull() const { return !_isOutOfStock; }
    /// How many items a porter is to bring.
    virtual int LackingBundleAmount() const;

    InteractableZone& GetInteractableZone() const;
    Transform& OutOfStockHudPlaceHolder() const { return *outOfStockHudPlaceHolder; }

    /// Shows or hides the marker and the pad. The amount stays.
    virtual void SetOutOfStock(bool isOutOfStock);
    /// These fill and empty it at once.
    virtual void Restock();
    virtual void SetOutOfStock();

    /// Takes items from the unit's stack, unless it is doing so already. Stepping on and off the pad calls these.
    void BeginRestock(AnimalUnit& unit);
    virtual void EndRestock(AnimalUnit& unit);

    Routine UseFacilityRoutine(Ref<GuestUnit> guest) override;

    /// It has run out or has been stocked again. The flag is `IsFull`.
    Signal<StockFacility&, bool> OnStockStatusChanged;

protected:
    void OnWake() override;

    virtual int MaxAmount() const { return DefaultMaxAmount; }
    virtual Transform& StockInputTransform() const { return GetTransform(); }
    virtual Routine RestockRoutine(Ref<AnimalUnit> carrier);

    /// How many of its items a carrier hands over in one visit, at most.
    int ItemsPerVisit(const AnimalUnit& carrier) const;
    int BundlesFor(int amount) const { return (amount + quantityPerBundle - 1) / quantityPerBundle; }
    void ConsumeOne();
    void UpdatePad() const;

    int quantityPerBundle = 3;
    Ref<UserStockFacilityStateData> _record;
    Ref<RoomBase> _room;

private:
    static constexpr int DefaultMaxAmount = 3;

    void UpdateMarker();
    void OnItemLanded(bool isFromPlayer);

    Ref<Transform> outOfStockHudPlaceHolder;
    Ref<StockItemFoothold> restockFoothold;
    StockItemType stockItemType{};

    bool _isOutOfStock = false;
    Ref<HUDOutOfStockIndicator> _hudOutOfStockIndicator;
    UnitRoutines _restockRoutines;

    BOOST_DESCRIBE_CLASS(StockFacility, (Facility), (), (quantityPerBundle),
                         (outOfStockHudPlaceHolder, restockFoothold, stockItemType))
};

} // namespace velmora
