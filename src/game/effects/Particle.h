#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class ParticleSystem;

/// The root of an effect's template. It gives the effect back when its longest particle system stops.
class Particle final : public Component {
public:
    /// With a time, the effect goes after so many seconds at the latest.
    void Show(std::optional<float> destroyTime = {});

    /// All the systems at and below its object.
    const std::vector<Ref<ParticleSystem>>& Particles() const { return _particles; }
    /// The system on its own object, whose material and start colour the game may change.
    ParticleSystem& ParticleRendererModule() const;

private:
    void OnWake() override;
    void Despawn();
    Routine DespawnRoutine(float seconds);

    std::vector<Ref<ParticleSystem>> _particles;

    BOOST_DESCRIBE_CLASS(Particle, (Component), (), (), ())
};

} // namespace velmora
