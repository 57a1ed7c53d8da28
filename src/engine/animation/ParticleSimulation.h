#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Random.h"

#include <boost/describe.hpp>

namespace velmora {

/// How particles are born and how they move. Each pair is a range that every particle draws its own value from.
/// Angles are degrees, counter-clockwise from the right.
struct ParticleSettings {
    /// How long it emits, in seconds.
    float duration = 1;
    bool loop = false;
    float delay = 0;
    /// So many at the start of each run, and so many a second after that.
    int burst = 0;
    float rate = 0;

    Vec2 lifetime{1};
    /// The radii of the ellipse that they are born in.
    Vec2 area{0};
    Vec2 direction{0, 360};
    Vec2 speed{0};
    /// Squeezes the start velocity's height: 0.58 lays a ring flat on the floor.
    float flatten = 1;
    /// Downward acceleration.
    float gravity = 0;
    /// How quickly speed is lost, per second.
    float drag = 0;
    /// How far they drift from side to side.
    float sway = 0;

    /// A multiple of the sprite's own size.
    Vec2 size{1};
    Vec2 angle{0};
    Vec2 spin{0};
    /// Turns per second about the particle's long axis, like falling paper.
    Vec2 tumble{0};
};
BOOST_DESCRIBE_STRUCT(ParticleSettings, (),
                      (duration, loop, delay, burst, rate, lifetime, area, direction, speed, flatten, gravity, drag,
                       sway, size, angle, spin, tumble))

/// The living particles of one emitter.
class ParticleSimulation {
public:
    struct Mote {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        float tumble;
        /// Random, in [0, 2 pi]: where its swaying and tumbling start.
        float phase;
        /// Random: picks its sprite and its colour.
        unsigned variety;
    };

    /// Starts emitting afresh. Living particles stay.
    void Play(std::uint64_t seed);
    void StopEmitting() { _isEmitting = false; }
    void Clear() { _motes.clear(); }

    /// New particles are born around `origin`.
    void Advance(const ParticleSettings& settings, float seconds, Vec2 origin);

    bool IsAlive() const { return _isEmitting || !_motes.empty(); }
    const std::vector<Mote>& Motes() const { return _motes; }

private:
    int CountBirths(const ParticleSettings& settings, float seconds);
    Mote Spawn(const ParticleSettings& settings, Vec2 origin, float direction);
    float Draw(Vec2 range) { return _random.Range(range.x, range.y); }

    std::vector<Mote> _motes;
    RandomSource _random;
    bool _isEmitting = false;
    bool _hasBurst = false;
    float _time = 0;
    float _owed = 0;
};

} // namespace velmora
