#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Renderer;

/// An object's entrance: its sprites and tile maps fade in with a white flash, and its shadows come up behind them.
/// A sprite is a shadow when its object's name contains "Shadow". The effects start tweens and return at once.
class MaterialEffect final : public Component {
public:
    /// Makes the object invisible until `PlaySpawnEffect`.
    void ReadySpawnEffect();

    /// `scalingTransform` bounces in as well, unless it is null.
    void PlaySpawnEffect(Transform* scalingTransform, float duration);

    /// The flash alone.
    void PlayHitEffect(float duration);

private:
    void OnWake() override { Renderers(); }
    void OnDisable() override;

    /// Those that were below the object when it woke, or when an effect was first asked for.
    const std::vector<Ref<Renderer>>& Renderers();
    bool TakesPart(const Renderer& renderer) const;

    /// Left alone, together with all below them.
    std::vector<Ref<SceneObject>> effectIgnoringObjects;

    std::vector<Ref<Renderer>> _renderers;
    /// Made invisible, and not yet brought back.
    std::vector<Ref<Renderer>> _readied;

    BOOST_DESCRIBE_CLASS(MaterialEffect, (Component), (), (), (effectIgnoringObjects))
};

} // namespace velmora
