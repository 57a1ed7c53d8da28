/*
 * Joins a particle simulation to a scene object: enabling starts it, Animate advances it by the
 * frame's time, and Draw adds one textured rectangle per particle. Particles live either in world
 * space, where only their birthplace follows the object, or in the object's own space, where the
 * origin is zero and the transform is applied in Bounds and Draw.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_ASSET(ParticleMaterial);
VELMORA_COMPONENT(ParticleSystem);

namespace {

/// Room in the bounds for a `sizeOverLife` that rises above 1.
constexpr float GrowthAllowance = 2;

} // namespace

void ParticleSystem::Play() {
    _simulation.Play(Random().NextBits());
    _isPlaying = true;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    StartAnimating();
    Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    StopAnimating();
    // Emptied directly, without the OnStopped signal that Animate sends when the particles run out
    // by themselves.
    _simulation.StopEmitting();
    _simulation.Clear();
}

void ParticleSystem::Animate() {
    if (!_isPlaying) return;
    _simulation.Advance(*this, Time::Delta(), worldSpace ? GetTransform().Position2D() : Vec2(0));
    _isPlaying = _simulation.IsAlive();
    // Emitted last, so a listener may call Play and the new run stands.
    if (!_isPlaying) OnStopped.Emit();
}

std::optional<Rect> ParticleSystem::Bounds() const {
    const auto& motes = _simulation.Motes();
    if (motes.empty() || sprites.empty() || colors.empty()) return {};

    Rect bounds{motes.front().position, motes.front().position};
    for (const auto& mote : motes) bounds = bounds.Including(mote.position);
    // A whole diagonal leaves room for the sprite at any angle, and size.y is the largest size a
    // particle can draw.
    const float reach = glm::length(sprites.front()->Bounds().Size()) * size.y * GrowthAllowance;
    bounds = {bounds.min - reach, bounds.max + reach};
    return worldSpace ? bounds : GetTransform().TransformRect(bounds);
}

glm::mat4 ParticleSystem::Placement(const ParticleSimulation::Mote& mote) const {
    const float scale = mote.size * sizeOverLife.Evaluate(mote.age / mote.lifetime);
    const float turn = glm::radians(mote.angle) + (facesMotion ? std::atan2(mote.velocity.y, mote.velocity.x) : 0);
    // The cosine squeezes the sprite's height to nothing and then flips it. At one turn a second
    // from phase 0, it is edge-on after 0.25 seconds and upside down after 0.5. Without tumble the
    // random phase must not squash it.
    const float thinning = mote.tumble == 0 ? 1 : std::cos(mote.phase + mote.age * mote.tumble * 2 * Pi);
    const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * scale;
    return {Vec4(right, 0, 0), Vec4(-right.y, right.x, 0, 0) * thinning, Vec4(0, 0, 1, 0), Vec4(mote.position, 0, 1)};
}

void ParticleSystem::Draw(DrawList& list) const {
    const glm::mat4 space = worldSpace ? glm::mat4(1) : GetTransform().Matrix();
    for (const auto& mote : _simulation.Motes()) {
        // Remainder and quotient make the two picks independent: with 3 sprites and 2 colours, a
        // variety of 7 takes sprite 1 and colour 7 / 3 % 2 = 0.
        const Sprite& sprite = *sprites[mote.variety % sprites.size()];
        Color tint = color * colors[mote.variety / sprites.size() % colors.size()];
        tint.a *= alphaOverLife.Evaluate(mote.age / mote.lifetime);
        list.AddRect(sprite.texture.get(), space * Placement(mote), sprite.Bounds(), sprite.uv, tint,
                     {.isAdditive = additive});
    }
}

} // namespace velmora
