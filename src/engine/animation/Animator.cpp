/*
 * Plays a controller by advancing its state machine in the animation phase and writing the
 * resulting pose to the bound objects. Binding waits for the first pose; from then on
 * `_properties`, `_rest` and `_shown` run in parallel, one entry per channel. `Restore` poses the
 * rest values through the same path as a normal pose, so it has to run while the properties are
 * still bound.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Animator);
VELMORA_ASSET(AnimatorController);

namespace {

using Property = AnimatorController::Property;

/// How long `WaitForCompletion` waits for its state to start.
constexpr double StartTimeout = 1;

/// Differs from every value, itself included, so the next pose writes the channel.
constexpr float NotShown = std::numeric_limits<float>::quiet_NaN();

} // namespace

// Both are defined here because the header only declares `AnimatedProperty`, and a vector of it
// needs the full type to be destroyed.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::ReadFrom(const DataNode& node, const DataReader& reader) {
    reader.ReadFields(node, *this);
    if (!controller) return;
    try {
        _machine.emplace(*controller);
        const auto& program = _machine->Program();
        // The results are thrown away: looking up the objects and sprites now reports a missing
        // one at the data node instead of at the first pose.
        for (const auto& channel : program.channels) AnimatedProperty::FindTarget(Object(), channel.object);
        // Sprite and event tracks share this list, so only words that end in a bracket are loaded.
        for (const std::string& word : program.words)
            if (word.ends_with(']')) reader.Assets().Load<Sprite>(word);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

void Animator::SetController(Asset<AnimatorController> newController) {
    if (newController == controller) return;
    // The order matters: restoring needs the old setters, and these refer to the old machine's
    // program, so they are cleared before the machine goes.
    Restore();
    _properties.clear();
    controller = std::move(newController);
    _machine.reset();
    if (controller) _machine.emplace(*controller);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (_machine) _machine->SetBool(name, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (_machine) _machine->SetFloat(name, value);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!_machine) return {};
    // Advancing by no time lets parameters that were just set take effect without moving the
    // playback on.
    _machine->Advance(0);
    return _machine->CurrentState(layer);
}

Routine Animator::WaitForEnd(int layer) const {
    const Ref<const Animator> self = this;
    co_await NextFrame();
    while (self && self->IsActiveAndEnabled() && self->CurrentState(layer).normalizedTime < 1) co_await NextFrame();
}

Routine Animator::WaitForCompletion(std::string stateName) const {
    const Ref<const Animator> self = this;
    const double deadline = Time::Now() + StartTimeout;
    while (CurrentState().name != stateName) {
        co_await NextFrame();
        // The animator may be gone after the wait, so this comes before the loop asks it for its
        // state again.
        if (!self || Time::Now() > deadline) co_return;
    }
    co_await WaitForSeconds(CurrentState().length);
}

void Animator::OnEnable() {
    StartAnimating();
}

void Animator::OnDisable() {
    StopAnimating();
    Restore();
    if (_machine) _machine->Reset();
}

void Animator::Animate() {
    if (!_machine) return;
    // Time passes even when the pose is culled below, so a renderer that comes back into view
    // shows the current moment.
    _machine->Advance((isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * speed);
    if (_properties.empty()) Bind();
    if (!cullBy || cullBy->IsVisible()) Show(_machine->Evaluate(_rest));
}

void Animator::Bind() {
    const auto& program = _machine->Program();
    // The list is filled aside and moved in at the end. If a channel fails to bind, `_properties`
    // stays empty and the next `Animate` tries again.
    std::vector<AnimatedProperty> properties;
    _rest.clear();
    for (const auto& channel : program.channels) {
        if (channel.property == Property::Event) {
            properties.push_back({AnimatorController::NoWord, [this, &program](float word) {
                                      OnEvent.Emit(word < 0 ? "" : program.words[static_cast<std::size_t>(word)]);
                                  }});
        } else {
            properties.push_back(AnimatedProperty::Bind(Object(), channel, program));
        }
        _rest.push_back(properties.back().rest);
    }
    _properties = std::move(properties);
    _shown.assign(_rest.size(), NotShown);
}

/// Only what has changed is written, so game code may set a property while no state drives it.
void Animator::Show(std::span<const float> values) {
    const AnimatedProperty* const bound = _properties.data();
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        // The new value is recorded before it is written, so a handler that restores the animator
        // in the middle of the write finds it already up to date.
        if (std::exchange(_shown[i], values[i]) == values[i]) continue;
        // The state is compared with what it was before the write, not with true, so that
        // restoring also runs to its end on an animator that is already disabled.
        const bool wasEnabled = IsActiveAndEnabled();
        _properties[i].set(values[i]);
        // A handler of an event, or of an object that was shown, may have stopped this animator.
        if (_properties.data() != bound || _properties.empty() || IsActiveAndEnabled() != wasEnabled) return;
    }
}

void Animator::Restore() {
    Show(_rest);
    std::ranges::fill(_shown, NotShown);
}

} // namespace velmora
