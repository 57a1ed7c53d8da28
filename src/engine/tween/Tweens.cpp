/*
 * Builds tweens out of a getter, a setter, an end value and an optional shape, and hands them to
 * the `TweenSystem`, which plays them. `Shaped` makes every value tween; the transform functions
 * reach it through `Animate` for a whole vector or `AnimateAxis` for one component. The offsets of
 * shakes and punches are worked out when the tween is made, but the start value is read only when
 * it first moves. Sequences are registered in the same way and start out empty.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenState.h"

namespace velmora::Tweens {
namespace {

using Getter = std::function<Vec4()>;
using Setter = std::function<void(Vec4)>;
using Shape = ValueTween::Shape;

Tween Shaped(TweenTarget target, Getter get, Setter set, Vec4 end, float duration, Shape shape) {
    const auto tween = std::make_shared<ValueTween>(target.target, target.object, duration, Ease::OutQuad);
    tween->get = std::move(get);
    tween->set = std::move(set);
    tween->shape = std::move(shape);
    tween->end = end;
    // The system's list shares ownership of the state, which is why the caller may drop the
    // handle.
    PerRun<TweenSystem>().Add(tween);
    return Tween(tween);
}

/// One of a transform's vectors.
struct Property {
    Vec3 (*get)(const Transform&);
    void (Transform::*set)(Vec3);
};

// These constants outlive every tween, as they must: the lambdas in `Animate` and `AnimateAxis`
// keep references to them.
constexpr Property Position{[](const Transform& t) { return t.Position(); }, &Transform::SetPosition};
constexpr Property LocalPosition{[](const Transform& t) { return t.LocalPosition(); }, &Transform::SetLocalPosition};
constexpr Property Angles{[](const Transform& t) { return t.EulerAngles(); }, &Transform::SetEulerAngles};
constexpr Property LocalAngles{[](const Transform& t) { return t.LocalEulerAngles(); },
                               &Transform::SetLocalEulerAngles};
constexpr Property LocalScale{[](const Transform& t) { return t.LocalScale(); }, &Transform::SetLocalScale};

// The lambdas keep a reference to the transform. That holds because the transform is also the
// target, and a tween without its target no longer calls them.
Tween Animate(Transform& transform, const Property& property, Vec3 end, float duration, Shape shape = {}) {
    return Shaped(
        transform, [&] { return Vec4(property.get(transform), 0); },
        [&](Vec4 value) { (transform.*property.set)(value); }, Vec4(end, 0), duration, std::move(shape));
}

// Each step reads the whole vector again and replaces one component, so tweens on different axes
// of one vector can run together.
Tween AnimateAxis(Transform& transform, const Property& property, int axis, float end, float duration) {
    // `axis` is copied, since the parameter is gone by the time the tween plays.
    const auto set = [&, axis](Vec4 value) {
        Vec3 whole = property.get(transform);
        whole[axis] = value.x;
        (transform.*property.set)(whole);
    };
    // The number fills all four components, but only `x` is read back.
    return To(
        transform, [&, axis] { return Vec4(property.get(transform)[axis]); }, set, Vec4(end), duration);
}

Shape Arcs(float height, int jumps) {
    return [=](Vec4 start, Vec4 end, float eased, float t) {
        if (t == 1) return end;
        const float arc = glm::fract(Clamp01(eased) * static_cast<float>(std::max(jumps, 1)));
        return LerpUnclamped(start, end, eased) + Vec4(0, 4 * height * arc * (1 - arc), 0, 0);
    };
}

Shape Turn(RotateMode mode) {
    // Without a shape, `ValueTween` goes straight from start to end, full turns included.
    if (mode == RotateMode::Beyond360) return {};
    return [](Vec4 start, Vec4 end, float eased, float t) {
        // Brings the difference into the range from -180 up to, but not including, 180. From 350
        // to 10 it is -340, which becomes 20, so the angle rises through 360. The last step writes
        // the end as given, 10 and not 370.
        return t == 1 ? end : start + (glm::mod(end - start + 180.0F, 360.0F) - 180.0F) * eased;
    };
}

/// Visits the offsets in turn, from the start value and back to it.
Shape Swings(std::vector<Vec3> offsets) {
    // The added zero is the start and the last offset is overwritten with the way back, so n
    // offsets make n swings. At least one offset is needed, or `offsets.size() - 2` would wrap
    // around.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.back() = Vec3(0);
    // The end value and the eased progress are ignored, so setting another ease does not change a
    // shake or punch.
    return [offsets = std::move(offsets)](Vec4 start, Vec4, float, float t) {
        // With 10 swings, a `t` of 0.25 gives place 2.5: halfway from offset 2 to offset 3.
        const float place = t * static_cast<float>(offsets.size() - 1);
        // At `t` 1 the place is 10, which has no next offset; the limit keeps it in swing 9 with a
        // progress of 1.
        const std::size_t swing = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        const float progress = Evaluate(Ease::InOutSine, place - static_cast<float>(swing));
        return start + Vec4(LerpUnclamped(offsets[swing], offsets[swing + 1], progress), 0);
    };
}

// A vibrato of 10 over 0.5 seconds gives 5 swings. There are at least 2, because `Swings`
// overwrites the last offset and a single one would leave no movement.
int SwingCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

Shape Shaking(const Shake& shake, float duration) {
    const int count = SwingCount(shake.vibrato, duration);
    std::vector<Vec3> offsets;
    // Starting on a diagonal gives every axis its share, also without randomness.
    float degrees = 45 + 90 * static_cast<float>(Random().Range(0, 4));
    for (int i = 0; i < count; ++i) {
        const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        // With 5 swings the sizes are 1, 0.8, 0.6, 0.4 and 0.2.
        const float size = shake.fadesOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        // Strength weighs each axis, so an axis with strength 0 stays still. Normalizing and
        // scaling back gives every swing the full length of `strength` times its size, whatever
        // its direction; `z` shares the direction of `x`.
        offsets.push_back(Normalized(Vec3(direction, direction.x) * shake.strength) * glm::length(shake.strength) *
                          size);
        degrees += 180 + Random().Range(-shake.randomness, shake.randomness);
    }
    return Swings(std::move(offsets));
}

// Even swings go along `strength` and odd ones against it, all shrinking. With 5 swings and an
// elasticity of 0.5 the factors are 1, -0.4, 0.6 and -0.2, then the return to the start.
Shape Punching(const Punch& punch, float duration) {
    const int count = SwingCount(punch.vibrato, duration);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        const float size = 1 - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(punch.strength * (i % 2 == 0 ? size : -size * punch.elasticity));
    }
    return Swings(std::move(offsets));
}

// Compares addresses, so only tweens made for this very target match.
std::vector<Tween> TweensOf(const Referable& target) {
    return PerRun<TweenSystem>().Find([&](const TweenState& tween) { return tween.target == &target; });
}

} // namespace

Tween To(TweenTarget target, Getter get, Setter set, Vec4 end, float duration) {
    return Shaped(target, std::move(get), std::move(set), end, duration, {});
}

// The getter returns `from` whatever the target holds, so the start does not depend on when the
// tween begins.
Tween Value(TweenTarget target, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        target, [from] { return Vec4(from); }, [set = std::move(set)](Vec4 value) { set(value.x); }, Vec4(to),
        duration);
}

// The duration starts at 0 and grows with each insertion. The linear ease leaves the entries' own
// eases undistorted.
Sequence NewSequence(TweenTarget target) {
    const auto sequence = std::make_shared<SequenceState>(target.target, target.object, 0, Ease::Linear);
    PerRun<TweenSystem>().Add(sequence);
    return Sequence(sequence);
}

// The callback is the completion of a sequence that holds nothing but the interval, so it is
// dropped if the target goes first.
Tween DelayedCall(TweenTarget target, float delay, std::function<void()> callback) {
    return NewSequence(target).AppendInterval(delay).OnComplete(std::move(callback));
}

Tween Move(Transform& transform, Vec3 end, float duration) {
    return Animate(transform, Position, end, duration);
}

Tween LocalMove(Transform& transform, Vec3 end, float duration) {
    return Animate(transform, LocalPosition, end, duration);
}

Tween MoveY(Transform& transform, float end, float duration) {
    return AnimateAxis(transform, Position, 1, end, duration);
}

Tween LocalMoveX(Transform& transform, float end, float duration) {
    return AnimateAxis(transform, LocalPosition, 0, end, duration);
}

Tween LocalMoveY(Transform& transform, float end, float duration) {
    return AnimateAxis(transform, LocalPosition, 1, end, duration);
}

// Linear, so that all jumps take equally long; the default `OutQuad` would rush the first and drag
// out the last.
Tween Jump(Transform& transform, Vec3 end, float height, int jumps, float duration) {
    return Animate(transform, Position, end, duration, Arcs(height, jumps)).SetEase(Ease::Linear);
}

Tween LocalJump(Transform& transform, Vec3 end, float height, int jumps, float duration) {
    return Animate(transform, LocalPosition, end, duration, Arcs(height, jumps)).SetEase(Ease::Linear);
}

Tween Scale(Transform& transform, Vec3 end, float duration) {
    return Animate(transform, LocalScale, end, duration);
}

Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vec3(end), duration);
}

Tween ScaleX(Transform& transform, float end, float duration) {
    return AnimateAxis(transform, LocalScale, 0, end, duration);
}

Tween ScaleY(Transform& transform, float end, float duration) {
    return AnimateAxis(transform, LocalScale, 1, end, duration);
}

// The three angles turn independently, each by its own short way.
Tween Rotate(Transform& transform, Vec3 end, float duration, RotateMode mode) {
    return Animate(transform, Angles, end, duration, Turn(mode));
}

Tween LocalRotate(Transform& transform, Vec3 end, float duration, RotateMode mode) {
    return Animate(transform, LocalAngles, end, duration, Turn(mode));
}

// `Swings` never reads the end, so the 0 has no effect. The offsets have three numbers, so the
// fourth stays at its start value.
Tween ShakeValue(TweenTarget target, Getter get, Setter set, float duration, Shake shake) {
    return Shaped(target, std::move(get), std::move(set), Vec4(0), duration, Shaking(shake, duration));
}

Tween PunchValue(TweenTarget target, Getter get, Setter set, float duration, Punch punch) {
    return Shaped(target, std::move(get), std::move(set), Vec4(0), duration, Punching(punch, duration));
}

// Every step writes the start plus an offset, so other changes to the local position are
// overwritten while it plays.
Tween ShakePosition(Transform& transform, float duration, Shake shake) {
    return Animate(transform, LocalPosition, Vec3(0), duration, Shaking(shake, duration));
}

Tween ShakeRotation(Transform& transform, float duration, Shake shake) {
    return Animate(transform, LocalAngles, Vec3(0), duration, Shaking(shake, duration));
}

Tween PunchPosition(Transform& transform, float duration, Punch punch) {
    return Animate(transform, LocalPosition, Vec3(0), duration, Punching(punch, duration));
}

Tween PunchRotation(Transform& transform, float duration, Punch punch) {
    return Animate(transform, LocalAngles, Vec3(0), duration, Punching(punch, duration));
}

// The strength is added to the scale, not multiplied: a scale of 2 with a strength of 1 first
// swings to 3.
Tween PunchScale(Transform& transform, float duration, Punch punch) {
    return Animate(transform, LocalScale, Vec3(0), duration, Punching(punch, duration));
}

// The list is complete before the first kill, so tweens that a completion callback makes are left
// alone.
void Kill(const Referable& target, bool complete) {
    for (const Tween& tween : TweensOf(target)) tween.Kill(complete);
}

void Kill(std::string_view id, bool complete) {
    for (const Tween& tween : PerRun<TweenSystem>().Find([&](const TweenState& each) { return each.id == id; }))
        tween.Kill(complete);
}

bool IsTweening(const Referable& target) {
    // An active tween alone is not enough; at least one must also report that it is playing.
    return std::ranges::any_of(TweensOf(target), &Tween::IsPlaying);
}

} // namespace velmora::Tweens
