/*
 * Keeps a stack of carried items, ordered from bottom to top, and animates them on and off it. An
 * item counts as carried from the moment it is received, while `_arrivals` holds the routine that
 * is still flying it in. On landing it becomes a child of the slot, and from then on
 * `SlideOneStep` moves it towards its place. Taking an item out ends its flight, and the ones
 * above slide down to close the gap.
 */
#include "game/hotel/units/CarrySlot.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimalModel.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/units/StockItem.h"

namespace velmora {

VELMORA_COMPONENT(CarrySlot);

namespace {

constexpr float HopHeight = 0.3F;
constexpr float SlidePerFrame = 0.05F;
/// In front of every part of the cat.
constexpr int BottomItemOrder = 30;

} // namespace

int CarrySlot::GetItemAmount(StockItemType type) const {
    return static_cast<int>(std::ranges::count(_items, type, &StockItem::GetStockItemType));
}

Transform& CarrySlot::TopTransform() const {
    return _items.empty() ? *slotTransform : _items.back()->TopPoint();
}

bool CarrySlot::PushItem(StockItem& item) {
    // Items still in flight already take up a place, so the slot cannot be overfilled by several
    // arriving together.
    if (EmptySlotCount() <= 0) return false;
    _items.emplace_back(item);
    animalModel->SetIsCarrying(true);
    return true;
}

RoutineHandle CarrySlot::ReceiveItem(StockItem& item, Vec3 from, float duration) {
    // Must be read before the push; afterwards the top would be that of the new item, which would
    // then fly towards itself.
    Transform& top = TopTransform();
    if (!PushItem(item)) {
        // The slot takes charge of the item even when full: it is destroyed, and the caller gets
        // an empty handle.
        ResourceService::Destroy(item);
        return {};
    }
    // Without a parent the item is left out of `SlideOneStep`, which would otherwise pull against
    // the flight.
    item.Object().SetParent(nullptr);
    item.ItemSprite().SetSortingLayer(SortingLayer::Particle);
    const auto settle = [this, &item] { SettleOnStack(item); };
    return _arrivals.emplace_back(item, StartRoutine(ItemMoveRoutine(from, top, item, settle, duration))).second;
}

void CarrySlot::SettleOnStack(StockItem& item) {
    std::erase_if(_arrivals, [&](const auto& arrival) { return arrival.first == &item; });
    item.Object().SetParent(&slotTransform->Object());
    item.GetTransform().SetLocalScale(1);
    item.ItemSprite().SetSortingLayer(SortingLayer::Default);
    LayOut();
}

Ref<StockItem> CarrySlot::PopItemOrNull(StockItemType type) {
    return PopItemOrNull(std::span(&type, 1));
}

Ref<StockItem> CarrySlot::PopItemOrNull(std::span<const StockItemType> types) {
    // The lowest matching item is taken, whatever the order of `types`; the overload without a
    // type takes the top one.
    const auto found = std::ranges::find_first_of(_items, types, {}, &StockItem::GetStockItemType);
    return found == _items.end() ? nullptr : TakeOut(found - _items.begin());
}

Ref<StockItem> CarrySlot::PopItemOrNull() {
    return _items.empty() ? nullptr : TakeOut(_items.size() - 1);
}

void CarrySlot::RemoveAll() {
    while (const Ref<StockItem> item = PopItemOrNull()) ResourceService::Destroy(item);
}

Ref<StockItem> CarrySlot::TakeOut(std::size_t index) {
    Ref<StockItem> item = _items[index];
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    std::erase_if(_arrivals, [&](const auto& arrival) {
        // A flight left running would keep moving the item and finally attach it to this slot
        // again.
        if (arrival.first == item) arrival.second.Stop();
        return arrival.first == item;
    });
    // It is about to fly somewhere.
    item->ItemSprite().SetSortingLayer(SortingLayer::Particle);

    if (_items.empty())
        animalModel->SetIsCarrying(false);
    else
        LayOut();
    return item;
}

void CarrySlot::LayOut() {
    for (int i = 0; i < StockAmount(); ++i) _items[i]->ItemSprite().SetSortingOrder(BottomItemOrder + i);
    // One slide is enough: it reads the stack afresh each frame, so it also picks up changes made
    // while it runs.
    if (!_slideRoutine.IsRunning() && Object().IsActive()) _slideRoutine = StartRoutine(SlideDownRoutine());
}

Routine CarrySlot::SlideDownRoutine() {
    while (SlideOneStep()) co_await NextFrame();
}

bool CarrySlot::SlideOneStep() {
    bool isSliding = false;
    Vec2 place(0);
    for (const Ref<StockItem>& item : _items) {
        Transform& transform = item->GetTransform();
        if (transform.Parent() == slotTransform.Get()) {
            const Vec2 rest = place - Vec2(transform.LocalPosition());
            // At 0.05 per frame, an item 0.12 from its place has 0.07, then 0.02, then 0 left, and
            // the third step reports that it has settled.
            const float left = std::max(glm::length(rest) - SlidePerFrame, 0.0F);
            transform.SetLocalPosition(Vec3(place - Normalized(rest) * left, 0));
            isSliding |= left > 0;
        }
        // An item in flight adds its height too, so those above it leave its place open.
        place.y += item->TopPoint().LocalPosition().y;
    }
    return isSliding;
}

Routine CarrySlot::ItemMoveRoutine(Vec3 from, Ref<Transform> to, Ref<StockItem> item, std::function<void()> onComplete,
                                   float duration) {
    const Ref<AnimalModel> carrier = animalModel;
    Transform& picture = item->ItemSprite().GetTransform();
    Tweens::Kill(picture);
    // The picture hops within the item, while the item itself takes the straight line below.
    Tweens::LocalJump(picture, Vec3(0), HopHeight, 1, duration);

    for (float time = 0; time < duration;) {
        time += Time::Delta();
        // The target's position is read every frame, so the item keeps up with a carrier who walks
        // on.
        item->GetTransform().SetPosition(Lerp(from, to->Position(), Evaluate(Ease::OutQuad, Clamp01(time / duration))));
        co_await NextFrame();
    }
    carrier->PlayHapticOnce();
    item->GetTransform().SetPosition(to->Position());
    item->GetTransform().SetLocalScale(1);
    item->GetTransform().SetEulerAngles(Vec3(0));
    if (onComplete) onComplete();
}

} // namespace velmora
