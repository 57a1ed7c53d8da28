/*
 * Links a saved stock to what players see of it. Guests use up units through ConsumeOne, carriers
 * add bundles through BeginRestock, RestockRoutine and OnItemLanded, and both paths end in
 * SetOutOfStock(bool), which refreshes the pad and marker and tells listeners. Bind must come
 * first, since amounts are read from the record it stores. In this base class being full means not
 * having run out, so topping up starts only at zero; subclasses can override that.
 */
#include "game/hotel/facilities/StockFacility.h"

#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/rooms/Room.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/StockItem.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/tables/StockItemTable.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDOutOfStockIndicator.h"

namespace velmora {
namespace {

constexpr float PauseBeforeItem = 0.3F;
constexpr float PauseAfterItem = 0.4F;
constexpr float BounceScale = 0.975F;

} // namespace

void StockFacility::OnWake() {
    GetInteractableZone().OnEnterZone.Connect(*this, &StockFacility::BeginRestock);
    GetInteractableZone().OnExitZone.Connect(*this, &StockFacility::EndRestock);
}

void StockFacility::Bind(UserStockFacilityStateData& record, RoomBase& room) {
    _record = record;
    _room = room;
}

bool StockFacility::IsInOpenRoom() const {
    return _room->IsOpen();
}

int StockFacility::CurrentAmount() const {
    return _record->CurrentAmount();
}

int StockFacility::LackingBundleAmount() const {
    // An empty stock with the default maximum of 3 and 3 units per bundle asks for one item.
    return _isOutOfStock ? (MaxAmount() - CurrentAmount()) / quantityPerBundle : 0;
}

InteractableZone& StockFacility::GetInteractableZone() const {
    return restockFoothold->GetInteractableZone();
}

void StockFacility::SetOutOfStock(bool isOutOfStock) {
    const bool hasChanged = std::exchange(_isOutOfStock, isOutOfStock) != isOutOfStock;
    // Refreshed even if the flag stays the same, because a subclass may become full without ever
    // having run out. The signal is only for real changes.
    UpdatePad();
    UpdateMarker();
    if (hasChanged) OnStockStatusChanged.Emit(*this, IsFull());
}

void StockFacility::Restock() {
    _record->Restock(MaxAmount(), MaxAmount());
    SetOutOfStock(false);
}

void StockFacility::SetOutOfStock() {
    _record->Consume(CurrentAmount());
    SetOutOfStock(true);
}

void StockFacility::UpdatePad() const {
    restockFoothold->Object().SetActive(!IsFull());
}

void StockFacility::UpdateMarker() {
    if (!_isOutOfStock) {
        // Does its work only when the flag and the marker disagree, so repeated calls don't stack
        // up markers. Without a canvas nothing is spawned, and a later call tries again.
        HUDCanvas::DespawnHud(std::exchange(_hudOutOfStockIndicator, nullptr));
    } else if (!_hudOutOfStockIndicator && HUDCanvas::Instance()) {
        const auto& row = StockItemTable::Instance().GetDataByStockItemType(stockItemType);
        _hudOutOfStockIndicator = HUDCanvas::SpawnHud<HUDOutOfStockIndicator>(outOfStockHudPlaceHolder->Position());
        _hudOutOfStockIndicator->SetIconSprite(InterfaceExtends::LoadUIIconSprite(row));
    }
}

Routine StockFacility::UseFacilityRoutine(Ref<GuestUnit> guest) {
    co_await AnimateOnUseRoutine(guest);
    guest->ShowHappiness();
    // The unit is used up before the reservation ends, so whoever looks for a free facility next
    // sees the new amount.
    ConsumeOne();
    SetReserved(false);
    guest->ChooseNextFacility();
}

void StockFacility::ConsumeOne() {
    // Taking the last unit leaves 0 and marks the facility as out of stock.
    SetOutOfStock(_record->Consume(1) == 0);
}

void StockFacility::BeginRestock(AnimalUnit& unit) {
    // A finished routine doesn't block a new one, so stepping on again starts another visit, but a
    // unit never has two at once.
    if (ItemHandling::IsCarrier(unit) && !IsFull() && !_restockRoutines.IsRunning(unit))
        _restockRoutines.Set(unit, StartRoutine(RestockRoutine(unit)));
}

void StockFacility::EndRestock(AnimalUnit& unit) {
    _restockRoutines.Remove(unit);
}

int StockFacility::ItemsPerVisit(const AnimalUnit& carrier) const {
    // Rounded up from the whole capacity, not from what is lacking. A maximum of 8 with 3 per
    // bundle allows (8 + 2) / 3 = 3 items, and a carrier with 2 gives 2.
    return std::min(BundlesFor(MaxAmount()), carrier.GetCarrySlot()->GetItemAmount(stockItemType));
}

Routine StockFacility::RestockRoutine(Ref<AnimalUnit> carrier) {
    const Ref<CarrySlot> slot = carrier->GetCarrySlot();
    const bool isPlayer = carrier->IsPlayer();
    for (int left = ItemsPerVisit(*carrier); left > 0; --left) {
        // Waiting comes before taking, so a unit that only crosses the pad loses nothing.
        co_await WaitForSeconds(PauseBeforeItem);

        const Vec3 from = slot->TopTransform().Position();
        const Ref<StockItem> item = slot->PopItemOrNull(stockItemType);
        // The stack may have changed during the pauses; having none left ends the visit.
        if (!item) co_return;

        // Stock is added on landing, not when the item leaves the stack. The callback holds a
        // copied flag and so doesn't need the carrier any more.
        ItemHandling::Swallow(*this, *slot, *item, from, StockInputTransform(),
                              [this, isPlayer] { OnItemLanded(isPlayer); });
        co_await WaitForSeconds(PauseAfterItem);
    }
}

void StockFacility::OnItemLanded(bool isFromPlayer) {
    if (isFromPlayer) UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::Restock, "StockFacility");
    ItemHandling::Bounce(*model, BounceScale);
    PlaySound(StockItem::GetSfxNameByType(stockItemType));
    // The record is raised before the status is cleared, so listeners told of the change read the
    // new amount.
    _record->Restock(quantityPerBundle, MaxAmount());
    SetOutOfStock(false);
}

} // namespace velmora
