#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps the trail on its object from drawing a streak from where the object was before it went back to the pool.
class TrailRendererCleaner final : public Component {
    void OnEnable() override { StartRoutine(CleanRoutine()); }
    Routine CleanRoutine();

    BOOST_DESCRIBE_CLASS(TrailRendererCleaner, (Component), (), (), ())
};

} // namespace velmora
