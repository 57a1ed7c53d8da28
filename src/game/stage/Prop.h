#pragma once

#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

/// Scenery that appears when its condition is met.
class Prop final : public StageDrivenBehavior {
protected:
    void OnStart() override;

private:
    Ref<SceneObject> root;
    /// Shown until then, such as the marker on an empty plot.
    Ref<SceneObject> placeholder;

    BOOST_DESCRIBE_CLASS(Prop, (StageDrivenBehavior), (), (), (root, placeholder))
};

} // namespace velmora
