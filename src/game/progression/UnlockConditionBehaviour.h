#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/foundation/WakeOrder.h"
#include "game/tables/UnlockCondition.h"

namespace velmora {

/// An unlock condition as content writes it, in place or as a settings asset.
struct SOUnlockCondition {
    ConditionType conditionType{};
    SOTag targetTag;
    std::string value;
    /// Empty for the current stage.
    std::string stageId;
};
BOOST_DESCRIBE_STRUCT(SOUnlockCondition, (), (conditionType, targetTag, value, stageId))

/// Tells a scene object whether it may open, by combining conditions with OR or AND. It does not see a change that
/// happens while it is disabled, so it must not sit under something that gets hidden.
class UnlockConditionBehaviour : public Component {
public:
    /// The combined state as last computed.
    bool IsUnlock() const { return _isUnlock; }

    /// Combines the conditions' states now. No conditions at all count as met.
    bool GetUnlockState() const;

    /// The first condition, or null.
    const UnlockCondition* GetUnlockCondition() const {
        return _conditions.empty() ? nullptr : _conditions.front().get();
    }

    velmora::OperatorType OperatorType() const { return operatorType; }
    const std::vector<Asset<SOUnlockCondition>>& SOUnlockConditionObjects() const { return soUnlockConditionObjects; }

    int Priority() const override { return WakeOrder::UnlockConditionBehaviours; }

    /// Raised on every change of the combined state, also towards locked, but not for the state at waking.
    Signal<> OnUnlock;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void SetIsUnlock(bool isUnlock) { _isUnlock = isUnlock; }
    void SetOperatorType(velmora::OperatorType type) { operatorType = type; }
    void OnChangeUnlockState();
    void ListenTo(UnlockCondition& condition);
    void StopListening();

    std::vector<std::shared_ptr<UnlockCondition>> _conditions;

private:
    velmora::OperatorType operatorType = velmora::OperatorType::OR;
    std::vector<Asset<SOUnlockCondition>> soUnlockConditionObjects;

    bool _isUnlock = false;

    BOOST_DESCRIBE_CLASS(UnlockConditionBehaviour, (Component), (), (), (operatorType, soUnlockConditionObjects))
};

} // namespace velmora
