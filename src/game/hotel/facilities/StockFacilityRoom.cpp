/*
 * Ties the stocked facilities of a room to the save and to the guests. OnInit binds them to their
 * records, and the bulk methods then walk the same list. For a guest, FindFreeFacility picks among
 * those that pass IsFree, and OnChooseFacility takes the charge before the base class goes on.
 */
#include "game/hotel/facilities/StockFacilityRoom.h"

#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Consts.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/save/UserStageData.h"
#include "game/stage/Stage.h"
#include "game/stage/WallGroup.h"

namespace velmora {

VELMORA_COMPONENT(StockFacilityRoom);

void StockFacilityRoom::OnInit(Stage& stage) {
    FacilityRoom::OnInit(stage);
    // The key is the room's name and the place in the list, starting at 0, so reordering the list
    // would give facilities each other's saved stock.
    for (int index = 0; const auto& facility : facilities)
        facility->Bind(stage.Record().GetOrCreateStockFacilityStateData(IdTag().Name, index++), *this);
}

bool StockFacilityRoom::IsAnyOutOfStock() const {
    return std::ranges::any_of(facilities, [](const auto& facility) { return facility->IsOutOfStock(); });
}

void StockFacilityRoom::SetRestockAll() {
    for (const auto& facility : facilities) facility->Restock();
}

void StockFacilityRoom::SetOutOfStockAll() {
    for (const auto& facility : facilities) facility->SetOutOfStock();
}

void StockFacilityRoom::OnUnlockFinish() {
    FacilityRoom::OnUnlockFinish();
    // Derives the marks from the bound amounts: 0 marks a facility as out of stock, and 3 clears
    // the mark.
    for (const auto& facility : facilities) facility->SetOutOfStock(facility->CurrentAmount() == 0);
}

Routine StockFacilityRoom::UnlockRoutine() {
    co_await FacilityRoom::UnlockRoutine();
    // Sent only after the base routine has ended. A room of this name on another stage sends
    // nothing.
    if (IdTag().Name == Consts::TutorialFirstToiletRoomId && _stage->StageId() == Consts::DefaultStageId)
        GlobalEventSystem::SendMessage(EventTutoFirstToiletUnlocked{});
}

bool StockFacilityRoom::IsFree(const StockFacility& facility) {
    // The amount also counts, because the marks are not set until the room has finished opening.
    return !facility.IsReserved() && !facility.IsOutOfStock() && facility.CurrentAmount() > 0;
}

Ref<Facility> StockFacilityRoom::FindFreeFacility() const {
    return PickFacility(facilities, IsFree);
}

void StockFacilityRoom::OnChooseFacility(Facility& facility, GuestUnit& guest) {
    ChargeGuest(guest);
    FacilityRoom::OnChooseFacility(facility, guest);
}

} // namespace velmora
