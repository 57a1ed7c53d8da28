#pragma once

#include "game/progression/UnlockConditionBehaviour.h"

namespace velmora {

/// Shows a notification dot while its conditions hold. Unlike its base it catches up whenever it is shown. The dot is
/// another object than this one, usually a child.
class RedDot : public UnlockConditionBehaviour {
public:
    void AddClassUnlockCondition(std::shared_ptr<UnlockCondition> condition);

    /// Replaces every condition, as when a list element is used for another item.
    void SetClassUnlockCondition(std::shared_ptr<UnlockCondition> condition);
    void SetClassUnlockCondition(ConditionType type, Tag target = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetIsUnlock(bool isUnlock) override;
    void RegisterAgain();

    Ref<SceneObject> model;

    BOOST_DESCRIBE_CLASS(RedDot, (UnlockConditionBehaviour), (), (), (model))
};

} // namespace velmora
