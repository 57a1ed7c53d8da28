/*
 * Ends an effect by whichever comes first, the stop of its longest particle system or the optional
 * time limit; both paths lead to Despawn, which asks the manager to remove it.
 */
#include "game/effects/Particle.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/ParticleManager.h"

namespace velmora {

VELMORA_COMPONENT(Particle);

void Particle::OnWake() {
    _particles = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    const auto longest = std::ranges::max_element(_particles, {}, [](const auto& each) { return each->Duration(); });
    // The end test must come first, since an object without systems has nothing to dereference.
    // Without a lasting system there would be no stop to wait for.
    if (longest == _particles.end() || (*longest)->Duration() <= 0)
        throw std::runtime_error("An effect needs a particle system that lasts");
    (*longest)->OnStopped.Connect(*this, &Particle::Despawn);
}

void Particle::Show(std::optional<float> destroyTime) {
    if (destroyTime) StartRoutine(DespawnRoutine(*destroyTime));
}

ParticleSystem& Particle::ParticleRendererModule() const {
    return *GetComponent<ParticleSystem>();
}

Routine Particle::DespawnRoutine(float seconds) {
    co_await WaitForSeconds(seconds);
    Despawn();
}

void Particle::Despawn() {
    if (const auto manager = ParticleManager::Existing()) manager->DespawnParticle(this);
}

} // namespace velmora
