#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps its object over the weighted middle of its targets, and glides when they change.
class FollowCamera final : public Component {
public:
    struct Target {
        Ref<Transform> transform;
        /// Horizontal and vertical.
        Vec2 influence{1};
        /// From 0 to 1: how much of its influence it has now.
        float presence = 1;
        /// The change of `presence` a second; below 0 while it is being removed.
        float rate = 0;
        /// Trails the transform a little, which softens its starts and stops.
        Vec2 anchor{0};
    };

    /// A target that is being removed stays listed until its transition ends.
    const std::vector<Target>& Targets() const { return _targets; }

    void AddTarget(Transform& transform, Vec2 influence = Vec2(1), float transitionSeconds = 0);
    /// Removes the first entry with that transform.
    void RemoveTarget(const Transform& transform, float transitionSeconds = 0);

    /// Where the camera will be when all transitions are over. It gets there even while the targets move.
    Vec2 TargetPosition() const;

    /// Jumps to where it is heading.
    void Snap();

    /// Ahead of the components that read the targets as they wake, or the camera's place in their late update.
    int Priority() const override { return -10000; }

private:
    void OnWake() override;
    void OnStart() override { Snap(); }
    void OnLateUpdate() override;

    Vec2 Blend(bool isSettled) const;
    /// Makes a change to the targets without moving the camera.
    void Absorb(const std::function<void()>& change);

    /// The first target.
    Ref<Transform> target;
    Vec2 offset{0};
    /// Roughly the seconds by which it trails a moving target, and in which it covers most of a glide.
    float lag = 0.1F;
    float glide = 0.3F;

    std::vector<Target> _targets;
    /// How far the camera still is from the blend of its targets.
    Vec2 _slack{0};
    Vec2 _slackVelocity{0};

    BOOST_DESCRIBE_CLASS(FollowCamera, (Component), (), (), (target, offset, lag, glide))
};

} // namespace velmora
