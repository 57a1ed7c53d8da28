/*
 * Animates the alpha, hit blend and scale of an object's entrance, and the flash of a hit.
 * ReadySpawnEffect hides the renderers that take part and notes them in _readied, and
 * PlaySpawnEffect then starts the tweens and empties that list. Both work on a renderer list that
 * is gathered once and shared with the hit effect.
 */
#include "game/effects/MaterialEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace velmora {

VELMORA_COMPONENT(MaterialEffect);

namespace {

constexpr float FadeSeconds = 0.2F;
constexpr float ShadowAlpha = 0.29F;
constexpr float BounceStartScale = 0.8F;
/// The bounce ends this long before the flash does.
constexpr float BounceLeadSeconds = 0.1F;

/// Calls `use` with the renderer as what it is, when it is one that draws sprites.
void IfSprites(const Ref<Renderer>& renderer, const auto& use) {
    if (const auto sprite = renderer.As<SpriteRenderer>()) use(*sprite);
    if (const auto tiles = renderer.As<Tilemap>()) use(*tiles);
}

bool IsShadow(const Renderer& renderer) {
    return renderer.Object().Name().find("Shadow") != std::string::npos;
}

// Only a sprite can lack the hit blend; a tile map passes because the cast gives null.
bool CanFlash(const Renderer& renderer) {
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    return !sprite || sprite->HasHitBlend();
}

void FadeIn(auto& renderer) {
    Tweens::Fade(renderer, IsShadow(renderer) ? ShadowAlpha : 1, FadeSeconds).From(0.0F);
}

// The blend is set to 1 at once, so that the flash is at full strength before the tween first
// runs.
void Flash(auto& renderer, float duration) {
    renderer.SetHitBlend(1);
    Tweens::Value(renderer, 1, 0, duration, [&renderer](float blend) { renderer.SetHitBlend(blend); });
}

} // namespace

// An empty list is searched for again at each call. Once filled it is kept, so renderers added
// later take no part.
const std::vector<Ref<Renderer>>& MaterialEffect::Renderers() {
    if (_renderers.empty()) _renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
    return _renderers;
}

// Looks at the object's own active flag and not at its parents, so an effect can be readied below
// a hidden parent. Null entries in the ignore list match nothing.
bool MaterialEffect::TakesPart(const Renderer& renderer) const {
    const auto holdsIt = [&](const Ref<SceneObject>& ignored) {
        return ignored && renderer.Object().IsAtOrBelow(*ignored);
    };
    return renderer.Object().IsActiveSelf() && std::ranges::none_of(effectIgnoringObjects, holdsIt);
}

void MaterialEffect::ReadySpawnEffect() {
    for (const Ref<Renderer>& each : Renderers()) {
        IfSprites(each, [&](auto& renderer) {
            if (!TakesPart(renderer)) return;
            renderer.SetHitBlend(0);
            renderer.SetAlpha(0);
            _readied.push_back(each);
        });
    }
}

void MaterialEffect::PlaySpawnEffect(Transform* scalingTransform, float duration) {
    for (const Ref<Renderer>& each : Renderers()) {
        IfSprites(each, [&](auto& renderer) {
            // One that was hidden since it was readied would otherwise stay invisible for good.
            if (!TakesPart(renderer) && std::ranges::count(_readied, each) == 0) return;
            if (IsShadow(renderer) || CanFlash(renderer)) FadeIn(renderer);
            if (!IsShadow(renderer) && CanFlash(renderer)) Flash(renderer, duration);
        });
    }
    _readied.clear();
    // With a duration of 0.5 the scale goes from 0.8 to 1 in 0.4 seconds, so the duration must be
    // longer than BounceLeadSeconds.
    if (scalingTransform)
        Tweens::Scale(*scalingTransform, 1, duration - BounceLeadSeconds)
            .From(BounceStartScale)
            .SetEase(Ease::OutElastic);
}

// Tests only the active flag and not effectIgnoringObjects. Shadows fade in again from 0 instead
// of flashing.
void MaterialEffect::PlayHitEffect(float duration) {
    for (const Ref<Renderer>& each : Renderers()) {
        IfSprites(each, [&](auto& renderer) {
            if (!renderer.Object().IsActiveSelf()) return;
            if (IsShadow(renderer))
                FadeIn(renderer);
            else if (CanFlash(renderer))
                Flash(renderer, duration);
        });
    }
}

/// Pooling ends a flash half way, and the object must not come back pale.
void MaterialEffect::OnDisable() {
    // Reads the list directly, so that disabling does not start a search of the children.
    for (const Ref<Renderer>& each : _renderers) IfSprites(each, [](auto& renderer) { renderer.SetHitBlend(0); });
}

} // namespace velmora
