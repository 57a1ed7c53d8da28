#pragma once

#include "engine/core/Signal.h"
#include "game/screens/idle/IdleEarningsUpgradeElement.h"

namespace velmora {

class UserStageData;

/// Sells the cheapest of the idle-earnings upgrades that a hotel still lacks, for fish tokens.
class IdleEarningsUpgradeList final : public ElementGroupBehavior<IdleEarningsUpgradeElement> {
public:
    void Init(UserStageData& stage);

    /// Waits for rows that are still sliding out.
    void UpdateIdleEarningsUpgrades();

    /// Raised when the row of a bought upgrade has gone.
    Signal<> OnUpgraded;

private:
    Routine IdleEarningsUpgradeRoutine(Ref<IdleEarningsUpgradeElement> row, const IdleEarningsUpgradeRow* upgrade);

    Ref<SceneObject> allUpgradeIsDoneText;

    Ref<UserStageData> _stageData;
    int _leavingRowCount = 0;

    BOOST_DESCRIBE_CLASS(IdleEarningsUpgradeList, (ElementGroupBehavior<IdleEarningsUpgradeElement>), (), (),
                         (allUpgradeIsDoneText))
};

} // namespace velmora
