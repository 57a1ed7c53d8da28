#pragma once

#include "engine/scene/Asset.h"
#include "game/hotel/facilities/Facility.h"

namespace velmora {

class AnimalUnit;
class BillStack;
class QueueWorkerUnit;
class Template;
class WaitingUnitQueue;
class WorkFoothold;

/// A stall that makes an item for each guest while a gauge fills. The player does the work until its worker is hired.
class GaugeFillingFacility final : public Facility {
public:
    /// The seconds of gauge for one guest, whoever works.
    static constexpr float Duration = 1.5F;

    void Init(Asset<Template> stockItemPrefab, std::function<std::int64_t()> chargeCalculator);

    WaitingUnitQueue& GetWaitingUnitQueue() const;
    WorkFoothold& GetWorkFoothold() const { return *workFoothold; }
    /// From then on the pad is gone.
    bool IsWorkerUnlocked() const { return _isWorkerUnlocked; }

    /// Takes the payment of the guest at the head of the line, and sends it off with its item.
    Routine UseFacilityRoutine(Ref<GuestUnit> guest) override;

private:
    void OnWake() override;
    /// Before anything starts, so that it hears of its worker coming back to work, in whatever order they start.
    void OnInitComplete() override;
    void OnStart() override;
    void OnDisable() override;

    Routine ShowGaugeRoutine();
    void ActivateWorker();
    void OnStayZone(AnimalUnit& unit);
    void OnExitZone(AnimalUnit& unit);

    /// Only one unit ever works here: this ends the work of the last.
    void StartWork(AnimalUnit& unit);
    void StopWork();
    Routine WorkRoutine();
    void SetBusy(bool isBusy);
    void SetFill(float fill) const;

    Ref<BillStack> billStack;
    Ref<QueueWorkerUnit> workerUnit;
    Ref<WorkFoothold> workFoothold;
    Ref<Transform> itemSourcePoint;

    Asset<Template> _stockItemPrefab;
    std::function<std::int64_t()> _chargeCalculator;
    bool _isWorkerUnlocked = false;
    Ref<AnimalUnit> _workingUnit;
    RoutineHandle _workRoutine;

    BOOST_DESCRIBE_CLASS(GaugeFillingFacility, (Facility), (), (),
                         (billStack, workerUnit, workFoothold, itemSourcePoint))
};

} // namespace velmora
