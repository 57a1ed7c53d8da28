#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

namespace velmora {

class AnimalModel;
class StockItem;

/// The stack of items that a unit carries over its head.
class CarrySlot final : public Component {
public:
    int MaxAmount() const { return maxAmount; }
    void SetMaxSlotCount(int count) { maxAmount = count; }
    int StockAmount() const { return static_cast<int>(_items.size()); }
    /// Negative when the capacity was lowered below the load.
    int EmptySlotCount() const { return maxAmount - StockAmount(); }

    /// From the bottom up.
    const std::vector<Ref<StockItem>>& Items() const { return _items; }
    int GetItemAmount(StockItemType type) const;
    bool Any(StockItemType type) const { return GetItemAmount(type) > 0; }

    Transform& SlotTransform() const { return *slotTransform; }
    /// Where the next item is to land.
    Transform& TopTransform() const;

    /// Does not move the item. A full slot refuses it, and it stays the caller's.
    bool PushItem(StockItem& item);
    /// Pushes the item and flies it from that point onto the stack, in front of everything. The flight is the slot's
    /// own, so it ends well whatever becomes of the giver. A full slot gives the item back to the pool.
    RoutineHandle ReceiveItem(StockItem& item, Vec3 from, float duration);

    /// These take the lowest item that matches, which is then the caller's. Empty when there is none.
    Ref<StockItem> PopItemOrNull(StockItemType type);
    Ref<StockItem> PopItemOrNull(std::span<const StockItemType> types);
    /// Takes the top item.
    Ref<StockItem> PopItemOrNull();

    /// Gives every item back to the pool.
    void RemoveAll();

    /// Flies an item in a short hop to a point, which it follows. The caller starts it on its own object.
    Routine ItemMoveRoutine(Vec3 from, Ref<Transform> to, Ref<StockItem> item, std::function<void()> onComplete,
                            float duration);

private:
    Ref<StockItem> TakeOut(std::size_t index);
    void SettleOnStack(StockItem& item);
    void LayOut();
    Routine SlideDownRoutine();
    /// Tells whether any item has further to go.
    bool SlideOneStep();

    Ref<Transform> slotTransform;
    Ref<AnimalModel> animalModel;
    int maxAmount = 3;

    std::vector<Ref<StockItem>> _items;
    /// The items of the stack that are still on their way to it.
    std::vector<std::pair<Ref<StockItem>, RoutineHandle>> _arrivals;
    RoutineHandle _slideRoutine;

    BOOST_DESCRIBE_CLASS(CarrySlot, (Component), (), (), (slotTransform, animalModel, maxAmount))
};

} // namespace velmora
