#pragma once

#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class PorterUnit;
class StockFacility;

/// Decides which of a hotel's porters restocks which facility. No facility is ever the target of two.
class PorterUnitController final : public StageDrivenBehavior {
private:
    /// Before anything starts, so that it hears of every porter that comes back to work and every facility that runs
    /// short, in whatever order they start.
    void OnInitComplete() override;

    void OnPorterHired(PorterUnit& porter);
    Routine LateAssignUnassignedTargets();
    void OnTargetRemoved(PorterUnit& porter);
    void CheckTarget(StockFacility& facility, bool isFull);

    std::vector<Ref<StockFacility>> UnassignedTargets() const;
    void AssignUnassignedTargets();

    /// In the order in which they started work.
    std::vector<Ref<PorterUnit>> _porterUnits;
    std::vector<Ref<StockFacility>> _facilities;

    BOOST_DESCRIBE_CLASS(PorterUnitController, (StageDrivenBehavior), (), (), ())
};

} // namespace velmora
