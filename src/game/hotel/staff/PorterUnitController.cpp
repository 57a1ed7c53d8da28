/*
 * Shares the open facilities that lack items out among the hired porters. This happens when a
 * facility reports its stock, when a porter is hired and when a porter loses a target. No record
 * of the assignments is kept here: UnassignedTargets works out what is left from the facilities
 * and the porters' own lists each time. AssignUnassignedTargets then spreads it by load, whereas
 * OnTargetRemoved gives it all to the one porter who has run out of work.
 */
#include "game/hotel/staff/PorterUnitController.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/staff/PorterAssignment.h"
#include "game/hotel/staff/PorterUnit.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/stage/Stage.h"

namespace velmora {

VELMORA_COMPONENT(PorterUnitController);

void PorterUnitController::OnInitComplete() {
    _facilities = _stage->GetAllStageDrivenListIncludeSubclass<StockFacility>();
    for (const auto& facility : _facilities)
        facility->OnStockStatusChanged.Connect(*this, &PorterUnitController::CheckTarget);

    for (const auto& porter : _stage->GetAllStageDrivenList<PorterUnit>()) {
        // A porter joins _porterUnits only through this signal, so one who is still locked gets no
        // share.
        porter->OnUnlockAction.Connect(*this, [this, porter] { OnPorterHired(*porter); });
        porter->OnRemove.Connect(*this, &PorterUnitController::OnTargetRemoved);
    }
}

void PorterUnitController::OnPorterHired(PorterUnit& porter) {
    _porterUnits.emplace_back(porter);
    StartRoutine(LateAssignUnassignedTargets());
}

Routine PorterUnitController::LateAssignUnassignedTargets() {
    // Porters who are hired in the same frame are all listed by the time the sharing runs, so the
    // first does not take the work before the others count.
    co_await NextFrame();
    AssignUnassignedTargets();
}

void PorterUnitController::OnTargetRemoved(PorterUnit& porter) {
    if (porter.IsWorking()) return;
    // No capacity is checked here. A porter may get more targets than one load can serve, and
    // PlanRefill limits what it takes along in each round.
    for (const auto& facility : UnassignedTargets()) porter.AddTarget(*facility);
}

void PorterUnitController::CheckTarget(StockFacility& facility, bool isFull) {
    if (isFull) {
        const auto porter =
            std::ranges::find_if(_porterUnits, [&](const auto& each) { return each->HasTarget(facility); });
        if (porter == _porterUnits.end()) return;

        (*porter)->RemoveTarget(facility);
        // RemoveTarget has raised OnRemove, so OnTargetRemoved may already have given this porter
        // new work. Only if it is still idle is another sharing tried.
        if ((*porter)->IsWorking()) return;
    }
    AssignUnassignedTargets();
}

std::vector<Ref<StockFacility>> PorterUnitController::UnassignedTargets() const {
    std::vector<Ref<StockFacility>> targets;
    for (const auto& facility : _facilities) {
        const bool isOpen = facility->IsUnlocked() && facility->IsInOpenRoom();
        const auto hasIt = [&](const auto& porter) { return porter->HasTarget(*facility); };
        // Leaving out whatever a porter already has is what keeps a facility from getting a second
        // one. With no porters hired, every open facility that lacks items is listed.
        if (isOpen && facility->LackingBundleAmount() > 0 && std::ranges::none_of(_porterUnits, hasIt))
            targets.push_back(facility);
    }
    return targets;
}

void PorterUnitController::AssignUnassignedTargets() {
    const std::vector<Ref<StockFacility>> targets = UnassignedTargets();
    std::vector<StockNeed> needs;
    for (const auto& target : targets) needs.push_back({target->GetStockItemType(), target->LackingBundleAmount()});

    std::vector<PorterLoad> loads;
    for (const auto& porter : _porterUnits) {
        loads.push_back({porter->Stack().MaxAmount(), static_cast<int>(porter->TargetFacilities().size()),
                         ItemHandling::Carried(porter->Stack())});
    }

    // Results follow the order of the needs, and so of the targets, while each value is an index
    // into _porterUnits, which the loads mirror. If the result is shorter than the list, the
    // remaining targets wait for the next sharing.
    for (std::size_t next = 0; const std::size_t porter : AssignNeeds(needs, loads))
        _porterUnits[porter]->AddTarget(*targets[next++]);
}

} // namespace velmora
