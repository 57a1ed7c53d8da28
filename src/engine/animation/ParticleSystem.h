#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/ParticleSimulation.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace velmora {

/// A set of pictures that replaces a particle system's own.
struct ParticleMaterial {
    std::vector<Asset<Sprite>> sprites;
};
BOOST_DESCRIBE_STRUCT(ParticleMaterial, (), (sprites))

/// Emits and draws particles. It starts whenever it is enabled, and its particles go when it is disabled.
class ParticleSystem final : public Renderer, public ParticleSettings, private Animated {
public:
    void Play();
    /// Living particles live on.
    void Stop() { _simulation.StopEmitting(); }
    bool IsAlive() const { return _simulation.IsAlive(); }
    int ParticleCount() const { return static_cast<int>(_simulation.Motes().size()); }

    /// The longest time from its start to the end of the last particle of one run.
    float Duration() const { return delay + duration + lifetime.y; }

    /// Multiplies the particles' own colours.
    Color StartColor() const { return color; }
    void SetStartColor(Color tint) { color = tint; }
    void SetMaterial(const Asset<ParticleMaterial>& material) { sprites = material->sprites; }

    /// It has stopped emitting and its last particle has gone.
    Signal<> OnStopped;

    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    /// From a particle's sprite to the space that the particles move in.
    glm::mat4 Placement(const ParticleSimulation::Mote& mote) const;

    /// Each particle takes one of each at random.
    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors{Color::White()};
    Color color;
    Curve sizeOverLife{1};
    Curve alphaOverLife{1};
    /// Turns the sprite's right side the way the particle flies.
    bool facesMotion = false;
    bool additive = false;
    /// Leaves the particles behind when the object moves; they then ignore its scale and rotation.
    bool worldSpace = false;

    ParticleSimulation _simulation;
    bool _isPlaying = false;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer, ParticleSettings), (), (),
                         (sprites, colors, color, sizeOverLife, alphaOverLife, facesMotion, additive, worldSpace))
};

} // namespace velmora
