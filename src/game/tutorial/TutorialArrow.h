#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class Camera;
class CanvasGroup;
class RectTransform;

/// Bobs over something in the hotel, and points towards it from the edge of the screen while it is out of sight. It
/// fades in and out by itself, and its object is hidden while it cannot be seen.
class TutorialArrow final : public Component {
public:
    void Init(Camera& worldCam);

    /// The arrow sets out from the target plus `startOffset`.
    void FollowTarget(Transform& followed, Vec2 startOffset = Vec2(0));
    void FollowTarget(Vec2 worldPosition, Vec2 startOffset = Vec2(0));
    void ClearTarget();

    const Ref<Transform>& Target() const { return _target; }

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override { Place(); }

    void Place() const;
    void Bob(Vec2 heading) const;

    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> parent;
    /// The picture, which points down.
    Ref<RectTransform> child;
    /// Where it stands from a target that is in sight, in world units.
    Vec2 offset{0};
    /// Whether it is flattened like the floor as it turns sideways.
    bool isSkew = false;

    Ref<Camera> _worldCam;
    Ref<Transform> _target;
    std::optional<Vec2> _targetPosition;
    Vec2 _currentPosition{0};
    float _currentAngle = 0;

    BOOST_DESCRIBE_CLASS(TutorialArrow, (Component), (), (), (canvasGroup, parent, child, offset, isSkew))
};

} // namespace velmora
