#pragma once

#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

/// Opens the next hotel when its condition is met.
class StageUnlockPoint final : public StageDrivenBehavior {
protected:
    void OnStart() override;

private:
    void OnUnlockFinish();

    /// Shown once the way is open.
    Ref<SceneObject> mapSprite;

    BOOST_DESCRIBE_CLASS(StageUnlockPoint, (StageDrivenBehavior), (), (), (mapSprite))
};

} // namespace velmora
