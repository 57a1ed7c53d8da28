/*
 * Moves the particles of one emitter, one time step at a time. Advance asks CountBirths how many
 * are due, spawns them, moves old and new alike, and then removes those whose lifetime is over.
 * Play restarts the clock and the random source, on which every later draw depends, but leaves
 * living particles alone.
 */
#include "engine/animation/ParticleSimulation.h"

namespace velmora {
namespace {

constexpr float SwayTurnsPerSecond = 0.6F;

} // namespace

void ParticleSimulation::Play(std::uint64_t seed) {
    _random = RandomSource(seed);
    _isEmitting = true;
    _hasBurst = false;
    _time = 0;
    // The first of a stream comes at once.
    _owed = 0.999F;
}

void ParticleSimulation::Advance(const ParticleSettings& settings, float seconds, Vec2 origin) {
    // Those born together share out the directions, so that a burst is never lopsided.
    const int births = CountBirths(settings, seconds);
    for (int i = 0; i < births; ++i) {
        // With four births over 0 to 360 degrees, the second starts from 90 plus a random part of
        // the next 90.
        const float share = (static_cast<float>(i) + _random.Value()) / static_cast<float>(births);
        _motes.push_back(Spawn(settings, origin, Lerp(settings.direction.x, settings.direction.y, share)));
    }

    // An exponential loses the same share of speed over a second however many steps that second is
    // cut into.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    constexpr float SwayRate = 2 * Pi * SwayTurnsPerSecond;
    for (Mote& mote : _motes) {
        mote.age += seconds;
        mote.velocity.y -= settings.gravity * seconds;
        mote.velocity *= keptSpeed;
        mote.position += mote.velocity * seconds;
        // This is the rate of change of a sine wave `sway` high. It goes to the position and not
        // the velocity, so drag and gravity don't touch it.
        mote.position.x += settings.sway * SwayRate * std::cos(mote.phase + mote.age * SwayRate) * seconds;
        mote.angle += mote.spin * seconds;
    }
    // What remains has an age below its lifetime, so age / lifetime can be taken without dividing
    // by zero.
    std::erase_if(_motes, [](const Mote& mote) { return mote.age >= mote.lifetime; });
}

int ParticleSimulation::CountBirths(const ParticleSettings& settings, float seconds) {
    if (!_isEmitting) return 0;
    _time += seconds;
    const float running = _time - settings.delay;
    if (running < 0) return 0;

    // Only time after the delay counts: a 0.5 second step that ends 0.3 past it owes 0.3 seconds'
    // worth. The fraction of a particle left over is carried to the next step.
    _owed += settings.rate * std::min(seconds, running);
    const int streamed = static_cast<int>(_owed);
    _owed -= static_cast<float>(streamed);
    const int burst = std::exchange(_hasBurst, true) ? 0 : settings.burst;

    // Taking off the duration alone keeps the overshoot and doesn't repeat the delay. The next
    // run's burst comes with the next step.
    if (running >= settings.duration) {
        _isEmitting = settings.loop;
        _hasBurst = false;
        _time -= settings.duration;
    }
    return streamed + burst;
}

ParticleSimulation::Mote ParticleSimulation::Spawn(const ParticleSettings& settings, Vec2 origin, float direction) {
    const float radians = glm::radians(direction);
    // Braces evaluate in order, so reordering these draws changes what a given seed produces.
    return {
        .position = origin + _random.InsideUnitCircle() * settings.area,
        .velocity = Vec2(std::cos(radians), std::sin(radians) * settings.flatten) * Draw(settings.speed),
        .age = 0,
        .lifetime = Draw(settings.lifetime),
        .size = Draw(settings.size),
        .angle = Draw(settings.angle),
        .spin = Draw(settings.spin),
        .tumble = Draw(settings.tumble),
        .phase = Draw({0, 2 * Pi}),
        .variety = static_cast<unsigned>(_random.NextBits()),
    };
}

} // namespace velmora
