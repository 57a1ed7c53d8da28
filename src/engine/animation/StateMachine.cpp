/*
 * Picks a state for each layer and mixes their tracks into one value per channel. Advance chooses
 * states, moves their time on and then clears the triggers. Evaluate starts from the rest values,
 * lets higher layers overwrite lower ones, and blends in running fades. Its result is kept,
 * because Enter takes it as the starting point of the next fade.
 */
#include "engine/animation/StateMachine.h"

#include "engine/core/Math.h"

namespace velmora {
namespace {

std::optional<std::size_t> Find(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return {};
    return found - names.begin();
}

} // namespace

// Floats are filled here and not in Reset, which is why they outlast it. Sharing the program keeps
// the layers' state pointers valid.
StateMachine::StateMachine(const AnimatorController& controller)
    : _program(controller.Compiled()), _floats(_program->floats.size(), 1) {
    Reset();
}

void StateMachine::SetBool(std::string_view name, bool value) {
    if (const auto index = Find(_program->flags, name)) _flags[*index] = value;
}

bool StateMachine::GetBool(std::string_view name) const {
    const auto index = Find(_program->flags, name);
    return index && _flags[*index];
}

void StateMachine::SetFloat(std::string_view name, float value) {
    if (const auto index = Find(_program->floats, name)) _floats[*index] = value;
}

void StateMachine::Reset() {
    _flags.assign(_program->flags.size(), false);
    _layers.assign(_program->layers.size(), {});
    _fades.assign(_program->channels.size(), {});
    // With no values Enter starts no fades, so the opening states chosen by Advance(0) show at
    // once.
    _values.clear();
    Advance(0);
}

// A trigger lasts for one call, whether or not a state took it.
void StateMachine::Advance(float seconds) {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        ChooseState(i);
        Layer& layer = _layers[i];
        // Time counts in clips: 0.5 seconds of a 2 second clip at speed 1 adds 0.25.
        if (layer.state) layer.time += seconds * SpeedOf(*layer.state) / layer.state->source.length;
    }
    _clock += seconds;

    // Every layer has seen the triggers by now.
    for (const auto& states : _program->layers)
        for (const State& state : states)
            if (state.trigger) _flags[*state.trigger] = false;
}

bool StateMachine::Applies(const State& state) const {
    return std::ranges::all_of(state.conditions,
                               [&](const auto& test) { return _flags[test.parameter] == test.value; });
}

void StateMachine::ChooseState(std::size_t index) {
    Layer& layer = _layers[index];
    const auto& states = _program->layers[index];
    const bool isPlayingOnce = layer.state && layer.state->trigger && layer.time < 1;

    // A state's own trigger is tested before the early return, so setting it again restarts the
    // state.
    for (const State& state : states) {
        if (state.trigger && _flags[*state.trigger] && Applies(state)) return Enter(layer, &state);
        // Only itself or a more urgent trigger interrupts a triggered state.
        if (isPlayingOnce && &state == layer.state) return;
    }
    // A state that holds is left only through the loop above, even when its conditions fail.
    if (layer.state && layer.state->source.hold) return;

    const auto next =
        std::ranges::find_if(states, [&](const State& state) { return !state.trigger && Applies(state); });
    const State* state = next == states.end() ? nullptr : &*next;
    // A state that still applies isn't entered again, so its time runs on.
    if (state != layer.state) Enter(layer, state);
}

void StateMachine::Enter(Layer& layer, const State* state) {
    // When the layer falls silent, the state it leaves supplies the fade. The callers never pass
    // null for a layer that is already empty.
    const float fade = (state ? state : layer.state)->source.fade;
    // The old state's channels fade too, since they drop back to a lower layer or to rest.
    // Starting from the values last shown keeps an interrupted fade from jumping.
    for (const State* involved : {layer.state, state}) {
        if (!involved || _values.empty()) continue;
        for (const auto& track : involved->tracks)
            if (!_program->channels[track.channel].IsStepped())
                _fades[track.channel] = {_values[track.channel], fade, _clock + fade};
    }
    layer = {state, 0};
}

AnimatorStateInfo StateMachine::CurrentState(std::size_t layer) const {
    if (layer >= _layers.size() || !_layers[layer].state) return {};
    const State& state = *_layers[layer].state;
    const float speed = SpeedOf(state);
    return {state.source.name, state.source.length / (speed > 0 ? speed : 1), static_cast<float>(_layers[layer].time)};
}

std::span<const float> StateMachine::Evaluate(std::span<const float> rest) {
    // `rest` must hold one value per channel, in the program's order.
    _values.assign(rest.begin(), rest.end());
    for (const auto& [state, time] : _layers) {
        if (!state) continue;
        // A looping time of 2.25 becomes 0.25. Others run past 1, where a curve stays at its last
        // key.
        const auto phase = static_cast<float>(state->Loops() ? time - std::floor(time) : time);
        for (const auto& track : state->tracks) _values[track.channel] = track.curve.Evaluate(phase);
    }
    for (std::size_t i = 0; i < _values.size(); ++i) {
        const Fade& fade = _fades[i];
        // With 0.025 seconds left of a 0.1 second fade, a quarter of the old value remains. A fade
        // of length 0 ends at once and never reaches the division.
        if (fade.end > _clock)
            _values[i] = Lerp(_values[i], fade.from, static_cast<float>(fade.end - _clock) / fade.length);
    }
    return _values;
}

} // namespace velmora
