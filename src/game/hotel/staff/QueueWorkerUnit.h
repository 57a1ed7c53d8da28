#pragma once

#include "game/foundation/Enums.h"
#include "game/hotel/staff/WorkerUnit.h"

namespace velmora {

class HUDWaitingIndicator;
class WaitingUnitQueue;

/// A worker who serves a line of guests at a fixed spot. The counter or stall that owns it drives its work.
class QueueWorkerUnit final : public WorkerUnit {
public:
    WaitingUnitQueue& GetWaitingUnitQueue() const { return *waitingUnitQueue; }

    /// The gauge over the worker, made on first use. Empty in a scene without a HUD canvas.
    Ref<HUDWaitingIndicator> WaitingIndicator();
    void DespawnIndicator();

    /// How far the present guest has been served, from 0 to 1.
    float FillAmount = 0;

private:
    HUDIconType hudIconType = HUDIconType::Counter;
    Ref<WaitingUnitQueue> waitingUnitQueue;
    Ref<Transform> hudPlaceHolder;

    Ref<HUDWaitingIndicator> _hudWaitingIndicator;

    BOOST_DESCRIBE_CLASS(QueueWorkerUnit, (WorkerUnit), (), (), (hudIconType, waitingUnitQueue, hudPlaceHolder))
};

} // namespace velmora
