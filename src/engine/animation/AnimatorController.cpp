/*
 * Compiles the textual states of an animator into one program of layers, tracks and conditions.
 * Flags, floats, words and channels are kept in lists that all states share, and states refer to
 * them by index, so the same name in two states means the same parameter or channel. `Compiled`
 * does this on first use and keeps the result; a mistake in a state is thrown with that state's
 * name.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace velmora {
namespace {

using Property = AnimatorController::Property;
using Program = AnimatorController::Program;
using State = AnimatorController::State;

// Valid layers are 0 to 15. The layer number sizes a list in `Compiled`, so it is checked before
// that.
constexpr int MaxLayers = 16;

// "scale" is listed twice on purpose: `AddTracks` walks the whole table, so one such track becomes
// two, for x and y.
constexpr std::pair<std::string_view, Property> NumberProperties[] = {
    {"x", Property::X},           {"y", Property::Y},           {"angle", Property::Angle},
    {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY}, {"scale", Property::ScaleX},
    {"scale", Property::ScaleY},  {"alpha", Property::Alpha},   {"fill", Property::Fill},
    {"active", Property::Active}, {"order", Property::Order},
};

template <class T>
std::size_t Intern(std::vector<T>& list, const T& item) {
    // Items are only ever appended, so an index handed out earlier stays valid. With "run" in the
    // list, "jump" gets 1, and asking for "run" again gives 0.
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) return found - list.begin();
    list.push_back(item);
    return list.size() - 1;
}

/// Turns one state's text into tracks and conditions.
class StateCompiler {
public:
    StateCompiler(Program& program, const AnimatorState& source) : _program(program), _state{source} {}

    State Compile() {
        const AnimatorState& source = _state.source;
        if (source.length <= 0) throw std::runtime_error("the length must be above 0");
        if (!source.trigger.empty()) _state.trigger = Intern(_program.flags, source.trigger);
        if (!source.speed.empty()) _state.speed = Intern(_program.floats, source.speed);

        // The words are separated by spaces, and a leading "!" asks for the flag to be off: "run
        // !hurt" needs run set and hurt clear. An empty text gives no conditions.
        std::istringstream conditions(source.when);
        for (std::string word; conditions >> word;) {
            const bool isNegated = word.starts_with('!');
            _state.conditions.push_back({Intern(_program.flags, word.substr(isNegated ? 1 : 0)), !isNegated});
        }
        for (const auto& [target, keys] : source.tracks) AddTracks(target, keys);
        // The state is moved out, so a compiler object serves for one call.
        return std::move(_state);
    }

private:
    void AddTracks(const std::string& target, const std::string& keys) {
        // The last dot splits the target: "Body/Arm.x" is x on "Body/Arm". Without a dot, `dot +
        // 1` wraps round to 0, so the whole text is the property and the object is the animator's
        // own.
        const std::size_t dot = target.rfind('.');
        _object = dot == std::string::npos ? "" : target.substr(0, dot);
        const std::string property = target.substr(dot + 1);
        if (property == "color") return AddColor(keys);
        if (property == "sprite") return AddWords(Property::Sprite, keys);
        if (property == "event") return AddWords(Property::Event, keys);

        const std::size_t before = _state.tracks.size();
        for (const auto& [name, number] : NumberProperties) {
            if (name != property) continue;
            // This relies on the order of the enum: the properties from `Active` on hold their
            // value between keys instead of blending. A text that already starts with "step " is
            // left alone.
            const bool needsStep = number >= Property::Active && !keys.starts_with("step ");
            Add(number, Curve::Parse(needsStep ? "step " + keys : keys, _state.Loops()));
        }
        // No track was added, so the name matched no entry of the table.
        if (_state.tracks.size() == before) throw std::runtime_error(fmt::format("unknown property \"{}\"", property));
    }

    // One colour text becomes three curves with the same key times, one per part. Alpha is not
    // touched and needs a track of its own.
    void AddColor(const std::string& text) {
        for (const auto& [property, part] : {std::pair{Property::Red, &Color::r}, std::pair{Property::Green, &Color::g},
                                             std::pair{Property::Blue, &Color::b}}) {
            std::vector<Curve::Key> keys;
            for (const KeyWord& key : ParseKeys(text)) {
                const auto color = Color::Parse(key.word);
                if (!color) throw std::runtime_error(fmt::format("\"{}\" is not a colour", key.word));
                keys.push_back({key.time, *color.*part});
            }
            Add(property, Curve(std::move(keys), Curve::Shape::Smooth, _state.Loops()));
        }
    }

    void AddWords(Property property, const std::string& text) {
        std::vector<Curve::Key> keys;
        for (const auto& [word, time] : ParseKeys(text, true))
            keys.push_back(
                {time, word == "none" ? AnimatorController::NoWord : static_cast<float>(Intern(_program.words, word))});
        // The values are indices, so they must step: a smooth curve from word 2 to word 5 would
        // pass through words 3 and 4.
        Add(property, Curve(std::move(keys), Curve::Shape::Step));
    }

    void Add(Property property, Curve curve) {
        // The channel is looked up by object and property together, so tracks of different states
        // that drive the same property end up on one channel. `_object` must have been set by
        // `AddTracks`.
        _state.tracks.push_back({Intern(_program.channels, {_object, property}), std::move(curve)});
    }

    Program& _program;
    State _state;
    std::string _object;
};

} // namespace

const std::shared_ptr<const Program>& AnimatorController::Compiled() const {
    // A failed compilation stores nothing, so each later call compiles and throws again.
    if (_program) return _program;
    Program program;
    for (const AnimatorState& state : states) {
        try {
            if (state.layer < 0 || state.layer >= MaxLayers) throw std::runtime_error("no such layer");
            // The list only grows, and layers without states stay empty: states on layers 0 and 2
            // make three layers, the middle one empty.
            program.layers.resize(std::max<std::size_t>(program.layers.size(), state.layer + 1));
            program.layers[state.layer].push_back(StateCompiler(program, state).Compile());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("animator state \"{}\": {}", state.name, error.what()));
        }
    }
    return _program = std::make_shared<const Program>(std::move(program));
}

} // namespace velmora
