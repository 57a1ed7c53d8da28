#pragma once

#include "game/effects/Particle.h"
#include "game/foundation/Singleton.h"

namespace velmora {

/// The templates of effects, by key. A key with several gives one of them at random.
struct ParticleDictionary {
    std::map<std::string, std::vector<Asset<Template>>, std::less<>> particles;

    /// Null when the key has none.
    Asset<Template> GetParticleByName(std::string_view particleName) const;
};
BOOST_DESCRIBE_STRUCT(ParticleDictionary, (), (particles))

/// Shows one-shot effects by key, and takes them back when they are over.
class ParticleManager final : public SingletonTemplate<ParticleManager> {
public:
    static constexpr PathAttribute::Of<ParticleManager> Path{"Prefabs/Common/Manager/"};

    /// The caller may scale the effect or give it another parent. Throws for an unknown key.
    Ref<Particle> ShowParticle(std::string_view particleName, Vec3 position, std::optional<float> destroyTime = {});

    /// The same over the interface, under the main canvas, at a place on the screen canvas in world units.
    Ref<Particle> ShowUIParticle(std::string_view particleName, Vec3 position, std::optional<float> destroyTime = {});

    /// Does nothing for an effect that is not showing.
    void DespawnParticle(const Ref<Particle>& particle);

private:
    Ref<Particle> Show(const ParticleDictionary& dictionary, std::string_view particleName, Vec3 position,
                       std::optional<float> destroyTime, ResourceService::Holder parent);

    ParticleDictionary particleDictionary;
    ParticleDictionary uiParticleDictionary;

    std::vector<Ref<Particle>> _activeParticles;

    BOOST_DESCRIBE_CLASS(ParticleManager, (SingletonTemplate<ParticleManager>), (), (),
                         (particleDictionary, uiParticleDictionary))
};

} // namespace velmora
