/*
 * Poses and animates one wall from three tween presets. Ready applies the start scale and alpha,
 * Play runs the animation, and Finish applies the end values without one. Ready and Finish leave
 * the position alone.
 */
#include "game/stage/WallDrop.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleManager.h"

namespace velmora {
namespace {

constexpr float DustScale = 0.6F;

void Pose(Transform& wall, WallDrop::Sprites sprites, float scale, float alpha) {
    wall.SetLocalScale(scale);
    for (SpriteRenderer* sprite : sprites) sprite->SetAlpha(alpha);
}

} // namespace

VELMORA_ASSET(WallDrop);

void WallDrop::Ready(Transform& wall, Sprites sprites) const {
    Pose(wall, sprites, showScaleTweenPreset->from, showFadeTweenPreset->from);
}

void WallDrop::Finish(Transform& wall, Sprites sprites) const {
    Pose(wall, sprites, showScaleTweenPreset->to, showFadeTweenPreset->to);
}

void WallDrop::Play(Transform& wall, Sprites sprites) const {
    const SOTweenPreset& fade = *showFadeTweenPreset;
    const SOTweenPreset& move = *showMoveTweenPreset;
    const SOTweenPreset& scale = *showScaleTweenPreset;
    // These fades are outside the sequence below, so they run alongside the fall.
    for (SpriteRenderer* sprite : sprites)
        Tweens::Fade(*sprite, fade.to, fade.duration).From(fade.from).SetEase(fade.ease);

    // The wall's current height is its landing point, and the preset's start is an offset from it:
    // with y 2 and from 5, it falls from 7 to 2.
    const float y = wall.LocalPosition().y;
    Tweens::NewSequence(wall)
        .Append(Tweens::LocalMoveY(wall, y, move.duration).From(y + move.from).SetEase(move.ease))
        .AppendCallback([&wall] {
            if (const auto dust = ParticleManager::Instance()->ShowParticle("DustDirtyPoofSoft", wall.Position()))
                dust->GetTransform().SetLocalScale(DustScale);
        })
        .Append(Tweens::Scale(wall, scale.to, scale.duration).From(scale.from).SetEase(scale.ease));
}

} // namespace velmora
