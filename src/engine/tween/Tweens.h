#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// What a tween belongs to. The tween ends when this is destroyed or its object is pooled, and `Tweens::Kill` finds
/// it by this. A transform, its object and each component are different targets.
class TweenTarget {
public:
    TweenTarget(const Component& component) : target(component), object(&component.Object()) {}
    TweenTarget(const Transform& transform) : target(transform), object(&transform.Object()) {}
    TweenTarget(const SceneObject& sceneObject) : target(sceneObject), object(&sceneObject) {}

    const Referable& target;
    const SceneObject* object;
};

/// `Shortest` turns each axis the short way; `Beyond360` turns by the whole difference.
enum class RotateMode { Shortest, Beyond360 };

struct Shake {
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How many degrees a swing may stray from the opposite of the last one.
    float randomness = 90;
    bool fadesOut = true;
};

struct Punch {
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How far it swings back past the start, from 0 to 1.
    float elasticity = 1;
};

/// Makes tweens. Each starts in this frame's tween phase, from the value that its target has then. Times are seconds.
namespace Tweens {

/// The general forms. `get` and `set` are never called once the target is gone.
Tween To(TweenTarget target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration);
Tween Value(TweenTarget target, float from, float to, float duration, std::function<void(float)> set);

Sequence NewSequence(TweenTarget target);
Tween DelayedCall(TweenTarget target, float delay, std::function<void()> callback);

Tween Move(Transform& transform, Vec3 end, float duration);
Tween LocalMove(Transform& transform, Vec3 end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);

/// Moves to the end in `jumps` arcs of that height.
Tween Jump(Transform& transform, Vec3 end, float height, int jumps, float duration);
Tween LocalJump(Transform& transform, Vec3 end, float height, int jumps, float duration);

Tween Scale(Transform& transform, Vec3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween ScaleX(Transform& transform, float end, float duration);
Tween ScaleY(Transform& transform, float end, float duration);

Tween Rotate(Transform& transform, Vec3 end, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, Vec3 end, float duration, RotateMode mode = RotateMode::Shortest);

/// Shakes and punches end where they began.
Tween ShakeValue(TweenTarget target, std::function<Vec4()> get, std::function<void(Vec4)> set, float duration,
                 Shake shake);
Tween PunchValue(TweenTarget target, std::function<Vec4()> get, std::function<void(Vec4)> set, float duration,
                 Punch punch);
Tween ShakePosition(Transform& transform, float duration, Shake shake);
Tween ShakeRotation(Transform& transform, float duration, Shake shake);
Tween PunchPosition(Transform& transform, float duration, Punch punch);
Tween PunchRotation(Transform& transform, float duration, Punch punch);
Tween PunchScale(Transform& transform, float duration, Punch punch);

/// For any component with `Alpha` and `SetAlpha`.
template <class T>
Tween Fade(T& target, float end, float duration) {
    return To(
        target, [&target] { return Vec4(target.Alpha()); }, [&target](Vec4 value) { target.SetAlpha(value.x); },
        Vec4(end), duration);
}

/// For any component with `GetColor` and `SetColor`.
template <class T>
Tween Tint(T& target, Color end, float duration) {
    const auto asVector = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    return To(
        target, [&target, asVector] { return asVector(target.GetColor()); },
        [&target](Vec4 value) {
            target.SetColor({value.r, value.g, value.b, value.a});
        },
        asVector(end), duration);
}

/// These find the tweens and sequences of a target, or with an id, but not the tweens inside a sequence.
void Kill(const Referable& target, bool complete = false);
void Kill(std::string_view id, bool complete = false);
bool IsTweening(const Referable& target);

} // namespace Tweens
} // namespace velmora
