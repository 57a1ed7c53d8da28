/*
 * Keeps one visible item on the shelf per unit of saved stock. `_items` works as a stack over the
 * slots: Shelve fills the next slot, and guests take from the back. Bind and the instant fill and
 * empty calls change the record first and let UpdateItems catch up, whereas Unpack and
 * UseFacilityRoutine change record and items together, one unit at a time. Code that changes one
 * without the other breaks the match.
 */
#include "game/hotel/facilities/SelfServingItemFaclility.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/StockItem.h"
#include "game/save/UserData.h"

namespace velmora {
namespace {

constexpr float PauseBeforeBundle = 0.4F;
constexpr float PauseBetweenUnits = 0.15F;
constexpr float SlideDuration = 0.1F;
constexpr float PauseAfterTaking = 0.2F;

} // namespace

VELMORA_COMPONENT(SelfServingItemFaclility);

void SelfServingItemFaclility::Bind(UserStockFacilityStateData& record, RoomBase& room) {
    StockFacility::Bind(record, room);
    // A saved amount of 9 on a shelf of 6 slots is cut by 3; otherwise UpdateItems would ask for a
    // seventh slot and `at` would throw.
    if (CurrentAmount() > MaxAmount()) record.Consume(CurrentAmount() - MaxAmount());
    UpdateItems();
}

void SelfServingItemFaclility::Restock() {
    StockFacility::Restock();
    UpdateItems();
}

void SelfServingItemFaclility::SetOutOfStock() {
    StockFacility::SetOutOfStock();
    UpdateItems();
}

void SelfServingItemFaclility::UpdateItems() {
    while (std::ssize(_items) < CurrentAmount()) {
        const Ref<StockItem> item = ResourceService::Instantiate<StockItem>(stockItemPrefab, this);
        item->GetTransform().SetPosition(Shelve(*item));
    }
    for (; std::ssize(_items) > CurrentAmount(); _items.pop_back()) ResourceService::Destroy(_items.back());
}

Vec3 SelfServingItemFaclility::Shelve(StockItem& item) {
    // The size before the item is added is the index of its slot, so this must come before the
    // emplace.
    const SpriteRenderer& slot = *placeHolders.at(_items.size());
    _items.emplace_back(item);
    item.Object().SetParent(slot.Object().Parent());
    item.ItemSprite().SetSortingLayer(slot.GetSortingLayer());
    item.ItemSprite().SetSortingOrder(slot.SortingOrder());
    // The place is returned and not applied, because UpdateItems puts the item there at once while
    // Unpack slides it there.
    return slot.GetTransform().Position();
}

Routine SelfServingItemFaclility::UseFacilityRoutine(Ref<GuestUnit> guest) {
    co_await AnimateOnUseRoutine(guest);
    co_await WaitWhile([this] { return _items.empty(); });

    const Ref<StockItem> item = _items.back();
    _items.pop_back();
    ConsumeOne();

    // The item may still be sliding in from Unpack, and that tween would pull against the flight
    // to the guest.
    Tweens::Kill(item->GetTransform());
    co_await guest->GetCarrySlot()->ReceiveItem(*item, item->GetTransform().Position(), ItemHandling::HandOverDuration);
    co_await WaitForSeconds(PauseAfterTaking);
    SetReserved(false);
}

Routine SelfServingItemFaclility::RestockRoutine(Ref<AnimalUnit> carrier) {
    const Ref<CarrySlot> slot = carrier->GetCarrySlot();
    if (!slot->Any(GetStockItemType())) co_return;

    for (int left = ItemsPerVisit(*carrier); left > 0; --left) {
        co_await WaitForSeconds(PauseBeforeBundle);
        // Checked after the pause, in which another carrier may have filled the shelf. Leaving the
        // loop, not the routine, lets the stock status below still be set.
        if (IsFull() || !slot->Any(GetStockItemType())) break;

        Unpack(*slot->PopItemOrNull(GetStockItemType()));
        // Lasts until the final unit starts to slide: for a bundle of 3, two gaps of 0.15 make 0.3
        // seconds.
        co_await WaitForSeconds(static_cast<float>(quantityPerBundle - 1) * PauseBetweenUnits);
    }

    if (carrier->IsPlayer())
        UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::Restock, "SelfServingFacility");
    // Unpack changes the amount but not the status, so the pad and the marker catch up here.
    SetOutOfStock(CurrentAmount() == 0);
}

// Puts the carried item in the first free slot and adds new ones for the rest of the bundle. With
// 7 of 8 slots filled, a bundle of 3 yields one item and the rest is dropped. The shelf must not
// be full on entry, or the carried item would end up in no slot.
void SelfServingItemFaclility::Unpack(StockItem& carried) {
    const Vec3 from = carried.GetTransform().Position();
    for (int unit = 0; unit < quantityPerBundle && !IsFull(); ++unit) {
        StockItem& item = unit == 0 ? carried : *ResourceService::Instantiate<StockItem>(stockItemPrefab, from);
        _record->Restock(1, MaxAmount());
        Tweens::Move(item.GetTransform(), Shelve(item), SlideDuration)
            .SetDelay(static_cast<float>(unit) * PauseBetweenUnits)
            .SetEase(Ease::Linear);
    }
    PlaySound(StockItem::GetSfxNameByType(GetStockItemType()));
}

void SelfServingItemFaclility::EndRestock(AnimalUnit& unit) {
    StockFacility::EndRestock(unit);
    // What was handed over before the carrier walked off is on offer all the same.
    if (Object().IsActive() && CurrentAmount() > 0) SetOutOfStock(false);
}

} // namespace velmora
