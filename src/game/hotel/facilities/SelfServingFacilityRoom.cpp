/*
 * Takes a guest through two stops, a shelf and then a cleanable facility, in one routine. A shelf
 * is offered only while some facility is available, but that facility is not reserved yet, so the
 * routine may have to wait for one after the shelf. The room also opens facilities as level-up
 * conditions are met, and sums up their dirt in a single flag for its listeners.
 */
#include "game/hotel/facilities/SelfServingFacilityRoom.h"

#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/hotel/facilities/CleanableFacility.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/staff/CleanerUnit.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/stage/WallGroup.h"

namespace velmora {
namespace {

bool IsAvailable(const CleanableFacility& facility) {
    return facility.IsActive() && !facility.IsDirty() && !facility.IsReserved();
}

} // namespace

VELMORA_COMPONENT(SelfServingFacilityRoom);

std::vector<Ref<CleanableObject>> SelfServingFacilityRoom::CleanableObjects() const {
    std::vector<Ref<CleanableObject>> objects;
    for (const auto& facility : cleanableFacilities) objects.emplace_back(facility->GetCleanableObject());
    return objects;
}

void SelfServingFacilityRoom::OnStart() {
    StockFacilityRoom::OnStart();
    if (cleanerUnit) cleanerUnit->Init({Ref<ICleanableRoom>(this)});

    for (std::size_t index = 0; const auto& facility : cleanableFacilities) {
        facility->SetActive(ShouldBeOpen(index++));
        facility->GetCleanableObject().SetRoom(this);
        facility->GetCleanableObject().OnDirtinessChanged.Connect(*this, &SelfServingFacilityRoom::UpdateIsDirty);
    }
}

Routine SelfServingFacilityRoom::LevelUpRoutine() {
    Record().LevelUp();
    for (std::size_t index = 0; const auto& facility : cleanableFacilities) {
        // The index is advanced on the left of the test, so it keeps pace with the loop even when
        // the facility is skipped.
        if (!ShouldBeOpen(index++) || facility->IsActive()) continue;

        facility->SetActive(true);
        if (facility->IsActiveAndEnabled()) facility->GetCleanableObject().PlaySpawnEffect();
    }
    co_return;
}

bool SelfServingFacilityRoom::ShouldBeOpen(std::size_t index) const {
    const auto& conditions = LevelUpConditionBehaviours();
    const std::size_t fromEnd = cleanableFacilities.size() - index;
    // Conditions are matched to facilities from the end. With five facilities and two conditions,
    // indices 0 to 2 are open from the start, index 3 waits for condition 0 and index 4 for
    // condition 1. The first test also keeps the subtraction from going below zero.
    return fromEnd > conditions.size() || conditions[conditions.size() - fromEnd]->IsUnlock();
}

void SelfServingFacilityRoom::UpdateIsDirty() {
    const bool isDirty = std::ranges::any_of(cleanableFacilities, [](const auto& each) { return each->IsDirty(); });
    // The new value is stored before the signal goes out, so listeners that ask IsDirty get it,
    // and nothing is sent while the answer stays the same.
    if (std::exchange(_isDirty, isDirty) != isDirty) OnDirtinessChanged.Emit(*this, isDirty);
}

Ref<Facility> SelfServingFacilityRoom::FindFreeFacility() const {
    if (std::ranges::none_of(cleanableFacilities, [](const auto& each) { return IsAvailable(*each); })) return {};

    for (const auto& shelf : Facilities())
        if (IsFree(*shelf)) return shelf;
    return {};
}

void SelfServingFacilityRoom::OnChooseFacility(Facility& shelf, GuestUnit& guest) {
    RemoveGuestsItem(guest);
    ChargeGuest(guest);
    StartRoutine(UseFacilityWithItemRoutine(shelf, guest));
}

Routine SelfServingFacilityRoom::UseFacilityWithItemRoutine(Ref<Facility> shelf, Ref<GuestUnit> guest) {
    // Reserved before the walk, so the shelf counts as taken while the guest is still on the way.
    // The shelf ends this reservation itself once the item is handed over.
    shelf->SetReserved(true);
    co_await guest->MoveToTargetRoutine(shelf->UnitPlaceHolder());
    co_await shelf->UseFacilityRoutine(guest);

    Ref<CleanableFacility> facility;
    // The predicate stores its pick, so the facility that ended the wait is the one reserved next.
    co_await WaitUntil([&] { return static_cast<bool>(facility = PickFacility(cleanableFacilities, IsAvailable)); });
    facility->SetReserved(true);
    co_await guest->MoveToTargetRoutine(facility->UnitPlaceHolder());
    co_await facility->UseFacilityRoutine(guest);
    // The facility can be picked again only when it is also clean, as IsAvailable asks for both.
    facility->SetReserved(false);
}

} // namespace velmora
