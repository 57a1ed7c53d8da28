/*
 * Each late update lets the anchors trail their transforms, advances the transitions, and places
 * the camera at the weighted blend of the anchors plus a slack that a spring brings to zero.
 * Changes to the list or to the presences go through `Absorb`, which turns the jump they cause in
 * the blend into slack. Ordinary target movement bypasses it, so only `lag` delays that.
 */
#include "engine/render/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(FollowCamera);

namespace {

/// The stiffness of a critically damped spring that covers nine tenths of its way in one second.
constexpr float SpringRate = 3.9F;

} // namespace

void FollowCamera::OnWake() {
    if (target) AddTarget(*target);
}

void FollowCamera::AddTarget(Transform& transform, Vec2 influence, float transitionSeconds) {
    const bool isGradual = transitionSeconds > 0;
    Absorb([&] {
        _targets.push_back({transform, influence, isGradual ? 0.0F : 1.0F, isGradual ? 1 / transitionSeconds : 0,
                            transform.Position2D()});
    });
}

void FollowCamera::RemoveTarget(const Transform& transform, float transitionSeconds) {
    const auto found = std::ranges::find_if(_targets, [&](const Target& each) { return each.transform == &transform; });
    if (found == _targets.end()) return;
    if (transitionSeconds > 0)
        found->rate = -1 / transitionSeconds;
    else
        Absorb([&] { _targets.erase(found); });
}

Vec2 FollowCamera::TargetPosition() const {
    return Blend(true);
}

void FollowCamera::Snap() {
    for (Target& each : _targets)
        if (each.transform) each.anchor = each.transform->Position2D();
    // Presences are left as they are, so running transitions go on after the jump.
    _slack = _slackVelocity = Vec2(0);
    GetTransform().SetPosition(Blend(false));
}

void FollowCamera::OnLateUpdate() {
    const float seconds = Time::Delta();
    // The exponential makes the trailing independent of the frame rate: two half steps leave the
    // same remainder as one whole step.
    const float share = lag > 0 ? 1 - std::exp(-seconds / lag) : 1;
    for (Target& each : _targets)
        if (each.transform) each.anchor = Lerp(each.anchor, each.transform->Position2D(), share);

    Absorb([&] {
        for (Target& each : _targets) each.presence = Clamp01(each.presence + each.rate * seconds);
        // The rate is checked too, because a target that is fading in also starts at presence 0.
        std::erase_if(_targets,
                      [](const Target& each) { return !each.transform || (each.rate < 0 && each.presence == 0); });
    });
    if (_targets.empty()) return;

    const float rate = SpringRate / std::max(glide, 1e-3F);
    const float decay = std::exp(-rate * seconds);
    // The exact solution of the critically damped spring, which stays stable however long the
    // frame. The velocity below needs this same `drift`, taken from the old slack.
    const Vec2 drift = (_slackVelocity + _slack * rate) * seconds;
    _slack = (_slack + drift) * decay;
    _slackVelocity = (_slackVelocity - drift * rate) * decay;
    GetTransform().SetPosition(Blend(false) + _slack);
}

/// An axis that no target has a say in stays where it is.
Vec2 FollowCamera::Blend(bool isSettled) const {
    Vec2 sum(0);
    Vec2 weights(0);
    for (const Target& each : _targets) {
        // When settled, targets being removed count for nothing and arriving ones in full.
        const Vec2 weight = each.influence * (isSettled ? static_cast<float>(each.rate >= 0) : each.presence);
        sum += (each.anchor + offset) * weight;
        weights += weight;
    }
    const Vec2 here = GetTransform().Position2D();
    return {weights.x > 0 ? sum.x / weights.x : here.x, weights.y > 0 ? sum.y / weights.y : here.y};
}

void FollowCamera::Absorb(const std::function<void()>& change) {
    // Without targets the blend is the camera's own place, so slack left from earlier would shift
    // it.
    if (_targets.empty()) _slack = _slackVelocity = Vec2(0);
    const Vec2 before = Blend(false);
    change();
    // If the blend jumps from 2 to 10, the slack gains -8 and the sum stays put.
    _slack += before - Blend(false);
}

} // namespace velmora
