/*
 * Flies an icon in two stages: it grows while moving to a random point nearby, then follows a
 * curve over a random crest to the target. `Init` sets the picture and the starting point, so it
 * comes before `ShowAnimation`, whose routine reads the position. At the end the routine runs the
 * callback and destroys the particle.
 */
#include "game/widgets/RewardParticle.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ResourceService.h"

namespace velmora {

VELMORA_COMPONENT(RewardParticle);

namespace {

constexpr float SpreadDuration = 0.6F;

// These two are in the world units in which the screen canvas lies.
Vec3 RandomSpread() {
    const float reach = Random().Range(0.5F, 0.7F);
    return {Random().Range(-reach, reach), Random().Range(-0.5F, 0.5F), 0};
}

Vec3 RandomLift() {
    return {Random().Range(0.1F, 0.35F), Random().Range(1.8F, 3.0F), 0};
}

Vec3 GetPointOnBezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = Clamp01(t);
    const float v = 1 - u;
    return v * v * v * p0 + 3 * u * v * v * p1 + 3 * u * u * v * p2 + u * u * u * p3;
}

} // namespace

void RewardParticle::Init(Asset<Sprite> iconSprite, Vec3 position) {
    iconImage->SetSprite(std::move(iconSprite));
    RectTransform::Of(*this).Refresh();
    GetTransform().SetPosition(position);
}

void RewardParticle::ShowAnimation(Vec3 target, float duration, std::function<void()> onComplete) {
    StartRoutine(ParticleAnimationRoutine(target, duration, std::move(onComplete)));
}

Routine RewardParticle::ParticleAnimationRoutine(Vec3 target, float duration, std::function<void()> onComplete) {
    const Vec3 spreadPoint = GetTransform().Position() + RandomSpread();
    Tweens::Scale(GetTransform(), 1, SpreadDuration).From(0.0F).SetEase(Ease::OutBack);
    // Only the move is awaited; the scaling runs beside it for the same time.
    co_await Tweens::Move(GetTransform(), spreadPoint, SpreadDuration).SetEase(Ease::OutSine);

    const Vec3 crest = spreadPoint + RandomLift();
    // The last pass steps beyond `duration`, and the clamp in the curve then lands the icon
    // exactly on the target: 1.01 of 1 second counts as 1.
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        // The doubled first point makes the swoop start from rest.
        GetTransform().SetPosition(GetPointOnBezierCurve(spreadPoint, spreadPoint, crest, target, elapsed / duration));
        co_await NextFrame();
    }

    onComplete();
    ResourceService::Destroy(*this);
}

} // namespace velmora
