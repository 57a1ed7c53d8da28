#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Collider;

/// Has the path graph updated around its colliders whenever its object is shown.
class AStarPathUpdater final : public Component {
public:
    void UpdateGraphs() const;

protected:
    void OnEnable() override { UpdateGraphs(); }

private:
    std::vector<Ref<Collider>> colliders;

    BOOST_DESCRIBE_CLASS(AStarPathUpdater, (Component), (), (), (colliders))
};

} // namespace velmora
