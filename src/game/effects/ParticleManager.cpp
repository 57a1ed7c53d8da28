/*
 * Creates effects from named templates and keeps a list of those still showing. World effects are
 * placed under the manager and interface effects under the main canvas, but both share one path
 * and one list. An effect leaves through DespawnParticle, which it calls itself when it ends.
 */
#include "game/effects/ParticleManager.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/screens/main/MainCanvas.h"

namespace velmora {

VELMORA_COMPONENT(ParticleManager);

Asset<Template> ParticleDictionary::GetParticleByName(std::string_view particleName) const {
    const auto found = particles.find(particleName);
    // A name with an empty list of templates counts as unknown, so Show throws for it as well.
    return found == particles.end() || found->second.empty() ? nullptr : Random().Pick(found->second);
}

Ref<Particle> ParticleManager::ShowParticle(std::string_view particleName, Vec3 position,
                                            std::optional<float> destroyTime) {
    return Show(particleDictionary, particleName, position, destroyTime, *this);
}

Ref<Particle> ParticleManager::ShowUIParticle(std::string_view particleName, Vec3 position,
                                              std::optional<float> destroyTime) {
    return Show(uiParticleDictionary, particleName, position, destroyTime, MainCanvas::Instance());
}

Ref<Particle> ParticleManager::Show(const ParticleDictionary& dictionary, std::string_view particleName, Vec3 position,
                                    std::optional<float> destroyTime, ResourceService::Holder parent) {
    const Asset<Template> source = dictionary.GetParticleByName(particleName);
    if (!source) throw std::runtime_error(fmt::format("There is no particle effect \"{}\"", particleName));

    const auto particle = ResourceService::Instantiate<Particle>(source, parent);
    particle->GetTransform().SetPosition(position);
    // Drops references that have become null since the last effect, so that the list does not
    // gather dead entries.
    std::erase(_activeParticles, nullptr);
    _activeParticles.push_back(particle);
    particle->Show(destroyTime);
    return particle;
}

void ParticleManager::DespawnParticle(const Ref<Particle>& particle) {
    // Being in the list is the right to be destroyed: an effect can ask twice, by its time limit
    // and by its particles stopping, and the second request finds nothing to erase.
    if (particle && std::erase(_activeParticles, particle) > 0) ResourceService::Destroy(particle);
}

} // namespace velmora
