#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Signal.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class DataReader;
class Renderer;
struct DataNode;
struct AnimatedProperty;

/// Plays a controller's states on its object and those below it (docs/animation.md).
///
/// Disabling it puts everything back as it was, clears the bools and triggers, and starts the states afresh.
class Animator final : public Component, private Animated {
public:
    Animator();
    ~Animator() override;

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Another controller starts afresh, with its own parameters.
    void SetController(Asset<AnimatorController> newController);

    /// A parameter that the controller does not use is ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return _machine && _machine->GetBool(name); }
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    float Speed() const { return speed; }
    void SetSpeed(float multiplier) { speed = multiplier; }

    /// It already follows the parameters that were set in this frame.
    AnimatorStateInfo CurrentState(int layer = 0) const;

    /// Waits one frame, then until the layer's state has played to its end.
    Routine WaitForEnd(int layer = 0) const;
    /// Waits until the first layer plays that state, then for the state's length. It gives up on a state that does
    /// not come, so that no caller waits for ever.
    Routine WaitForCompletion(std::string stateName) const;

    /// The event track's word has changed. It is empty when no playing state has one.
    Signal<const std::string&> OnEvent;

    void ReadFrom(const DataNode& node, const DataReader& reader);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    void Bind();
    void Show(std::span<const float> values);
    void Restore();

    Asset<AnimatorController> controller;
    float speed = 1;
    bool isUnscaled = false;
    /// While this renderer is out of view the states go on, but nothing is posed and no event is raised.
    Ref<Renderer> cullBy;

    mutable std::optional<StateMachine> _machine;
    /// One for each of the controller's channels; empty until the first pose.
    std::vector<AnimatedProperty> _properties;
    std::vector<float> _rest;
    std::vector<float> _shown;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (), (), (controller, speed, isUnscaled, cullBy))
};

} // namespace velmora
