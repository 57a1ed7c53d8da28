#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Tag.h"
#include "game/progression/UnlockConditionBehaviour.h"

namespace velmora {

class Stage;

/// The base of everything in a hotel that the stage initialises and can look up by kind and id.
class StageDrivenBehavior : public Component {
public:
    /// Empty for a kind that has no id.
    virtual Tag IdTag() const { return {}; }

    /// True when there is no condition.
    bool IsUnlocked() const;

    /// After everything has woken and before anything starts. An override calls this first, and takes its save record
    /// from `stage.Record()`.
    virtual void OnInit(Stage& stage);

    /// Once every object of the stage has been initialised.
    virtual void OnInitComplete() {}

    const Ref<UnlockConditionBehaviour>& GetUnlockConditionBehaviour() const { return unlockConditionBehaviour; }
    void SetUnlockConditionBehaviour(Ref<UnlockConditionBehaviour> behaviour) {
        unlockConditionBehaviour = std::move(behaviour);
    }

protected:
    Ref<UnlockConditionBehaviour> unlockConditionBehaviour;
    Ref<Stage> _stage;

    BOOST_DESCRIBE_CLASS(StageDrivenBehavior, (Component), (), (unlockConditionBehaviour), ())
};

} // namespace velmora
