#pragma once

#include "engine/animation/Curve.h"

#include <boost/describe.hpp>

#include <map>
#include <memory>
#include <optional>

namespace velmora {

/// A state of an animator with its clip, as content writes it.
struct AnimatorState {
    std::string name;
    int layer = 0;

    /// Bool parameters that must all hold, as in "IsRunning !IsCarrying".
    std::string when;
    /// Makes this a state that plays once each time the trigger is set.
    std::string trigger;
    /// A triggered state that holds stays at its end until another trigger is set.
    bool hold = false;

    float length = 1;
    bool loop = true;
    /// A float parameter that multiplies the speed.
    std::string speed;
    /// The seconds it takes to blend in from whatever was showing.
    float fade = 0.1F;

    /// Lines of keys by "Object.property" (docs/animation.md).
    std::map<std::string, std::string> tracks;
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (name, layer, when, trigger, hold, length, loop, speed, fade, tracks))

/// The states of an animator, most urgent first. Each layer plays the first of its states that applies, and a higher
/// layer overrides the properties that its state has tracks for.
struct AnimatorController {
    std::vector<AnimatorState> states;

    enum class Property { X, Y, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha, Fill, Active, Order, Sprite, Event };

    /// One property of one object. Its value is a number; for sprites and events, an index into `words`.
    struct Channel {
        std::string object;
        Property property;

        bool IsStepped() const { return property >= Property::Active; }
        bool operator==(const Channel&) const = default;
    };

    struct Track {
        std::size_t channel;
        Curve curve;
    };

    struct Condition {
        std::size_t parameter;
        bool value;
    };

    struct State {
        AnimatorState source;
        std::vector<Condition> conditions;
        std::optional<std::size_t> trigger;
        std::optional<std::size_t> speed;
        std::vector<Track> tracks;

        bool Loops() const { return source.loop && !trigger; }
    };

    /// The states with their text parsed and their names turned into indices.
    struct Program {
        std::vector<std::string> flags;
        std::vector<std::string> floats;
        std::vector<std::string> words;
        std::vector<Channel> channels;
        std::vector<std::vector<State>> layers;
    };

    /// The value of a sprite or event channel that names nothing.
    static constexpr float NoWord = -1;

    /// Made on first use. Throws on a mistake in the states.
    const std::shared_ptr<const Program>& Compiled() const;

    mutable std::shared_ptr<const Program> _program;
};
BOOST_DESCRIBE_STRUCT(AnimatorController, (), (states))

} // namespace velmora
