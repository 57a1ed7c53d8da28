/*
 * Runs a stall where one unit at a time, the player or the hired worker, serves the guest at the
 * head of the line. The work loop waits for that guest to arrive, fills the gauge, then takes the
 * payment, hands over the item and sends the guest on. Init has to supply the item and the charge
 * before the first guest is served. The fill is kept in the worker unit and not in the routine, so
 * work that is broken off resumes where it stopped.
 */
#include "game/hotel/facilities/GaugeFillingFacility.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/staff/QueueWorkerUnit.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/StockItem.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/widgets/HUDWaitingIndicator.h"

namespace velmora {
namespace {

/// A moment after the start, the gauge shows what the last session left of it.
constexpr float GaugeDelay = 0.1F;

} // namespace

VELMORA_COMPONENT(GaugeFillingFacility);

void GaugeFillingFacility::Init(Asset<Template> stockItemPrefab, std::function<std::int64_t()> chargeCalculator) {
    _stockItemPrefab = std::move(stockItemPrefab);
    _chargeCalculator = std::move(chargeCalculator);
}

WaitingUnitQueue& GaugeFillingFacility::GetWaitingUnitQueue() const {
    return workerUnit->GetWaitingUnitQueue();
}

void GaugeFillingFacility::OnWake() {
    workFoothold->GetInteractableZone().OnStayZone.Connect(*this, &GaugeFillingFacility::OnStayZone);
    workFoothold->GetInteractableZone().OnExitZone.Connect(*this, &GaugeFillingFacility::OnExitZone);
}

void GaugeFillingFacility::OnInitComplete() {
    workerUnit->OnUnlockAction.Connect(*this, &GaugeFillingFacility::ActivateWorker);
}

void GaugeFillingFacility::OnStart() {
    StartRoutine(ShowGaugeRoutine());
}

Routine GaugeFillingFacility::ShowGaugeRoutine() {
    co_await WaitForSeconds(GaugeDelay);
    SetFill(workerUnit->FillAmount);
}

void GaugeFillingFacility::OnDisable() {
    if (workerUnit) workerUnit->DespawnIndicator();
}

void GaugeFillingFacility::ActivateWorker() {
    // Once this is set, both zone handlers ignore the player, so stepping off the pad can't stop
    // the worker's routine.
    _isWorkerUnlocked = true;
    workFoothold->Object().SetActive(false);
    StartWork(*workerUnit);
}

void GaugeFillingFacility::OnStayZone(AnimalUnit& unit) {
    // Running only prevents a start. A player who already works here carries on until the exit
    // signal.
    if (!_isWorkerUnlocked && !_workingUnit && !unit.IsRunning() && unit.IsPlayer()) StartWork(unit);
}

void GaugeFillingFacility::OnExitZone(AnimalUnit& unit) {
    if (!_isWorkerUnlocked && _workingUnit == &unit) StopWork();
}

void GaugeFillingFacility::StartWork(AnimalUnit& unit) {
    // When the worker is hired while the player is working, the player's routine must end first,
    // or both would fill the same gauge.
    StopWork();
    _workingUnit = unit;
    _workRoutine = StartRoutine(WorkRoutine());
}

void GaugeFillingFacility::StopWork() {
    _workRoutine.Stop();
    // SetBusy reads _workingUnit, so this has to come before the reference is cleared.
    if (IsReserved() && _workingUnit && Object().IsActive()) SetBusy(false);
    _workingUnit = nullptr;
}

Routine GaugeFillingFacility::WorkRoutine() {
    for (const Ref<WaitingUnitQueue> queue = GetWaitingUnitQueue();;) {
        co_await WaitUntil([&] { return queue->IsWaitingUnit() && queue->PickUnit()->IsReached(); });

        SetBusy(true);
        while (workerUnit->FillAmount < 1) {
            co_await NextFrame();
            // A frame of 0.03 seconds adds 0.02, so an empty gauge takes 50 such frames. One that
            // was left at 0.6 needs another 0.6 seconds.
            SetFill(std::min(workerUnit->FillAmount + Time::Delta() / Duration, 1.0F));
        }
        SetBusy(false);

        co_await UseFacilityRoutine(queue->PickUnit());
        // If the work stops before this reset, the fill stays at 1, and the next WorkRoutine skips
        // the loop and goes straight to the hand-over.
        SetFill(0);
    }
}

void GaugeFillingFacility::SetBusy(bool isBusy) {
    SetReserved(isBusy);

    AnimalModel& cat = _workingUnit->GetAnimalModel();
    const std::string hapticKey = Object().Path();
    cat.SetIsWorking(isBusy);
    isBusy ? cat.PlayHaptic(hapticKey, Duration) : cat.StopHaptic(hapticKey);
    if (const auto gauge = workerUnit->WaitingIndicator()) isBusy ? gauge->PlayScaleImpact() : gauge->PlayScaleReset();
}

void GaugeFillingFacility::SetFill(float fill) const {
    // Stored before the gauge is looked up, so progress counts even while there is no indicator to
    // show it.
    workerUnit->FillAmount = fill;
    if (const auto gauge = workerUnit->WaitingIndicator()) gauge->SetFill(fill);
}

Routine GaugeFillingFacility::UseFacilityRoutine(Ref<GuestUnit> guest) {
    co_await AnimateOnUseRoutine(guest);

    billStack->CreateBillAndPush(guest->GetTransform().Position(), _chargeCalculator());
    ItemHandling::Give(_stockItemPrefab, *itemSourcePoint, *guest->GetCarrySlot());
    guest->ShowHappiness();
    PlaySound(StockItem::GetSfxNameByType(ItemHandling::Prototype(_stockItemPrefab).GetStockItemType()));

    // DequeueUnit isn't told which guest to remove: this relies on WorkRoutine having passed in
    // the one at the head of the line.
    GetWaitingUnitQueue().DequeueUnit();
    guest->ChooseNextFacility();
}

} // namespace velmora
