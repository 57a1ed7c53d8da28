#pragma once

#include "engine/animation/AnimatorController.h"

#include <span>

namespace velmora {

/// What a layer of an animator is playing. A layer that plays nothing has no name and is at its end.
struct AnimatorStateInfo {
    std::string_view name;
    /// In seconds, at the state's present speed.
    float length = 0;
    /// 1 at the end of the clip. It goes on counting from there.
    float normalizedTime = 1;
};

/// Plays a controller's states and gives the value of each of its channels. It knows nothing of scene objects.
class StateMachine {
public:
    explicit StateMachine(const AnimatorController& controller);

    const AnimatorController::Program& Program() const { return *_program; }

    /// A parameter that no state uses is ignored. Floats start at 1.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// Clears the bools and triggers and goes back to the start. Floats are kept.
    void Reset();

    void Advance(float seconds);
    AnimatorStateInfo CurrentState(std::size_t layer) const;

    /// The value of every channel now. One that no playing state has a track for takes its value from `rest`.
    std::span<const float> Evaluate(std::span<const float> rest);

private:
    using State = AnimatorController::State;

    struct Layer {
        const State* state = nullptr;
        double time = 0;
    };

    struct Fade {
        float from = 0;
        float length = 0;
        double end = 0;
    };

    bool Applies(const State& state) const;
    float SpeedOf(const State& state) const { return state.speed ? _floats[*state.speed] : 1; }
    void ChooseState(std::size_t layer);
    void Enter(Layer& layer, const State* state);

    std::shared_ptr<const AnimatorController::Program> _program;
    std::vector<bool> _flags;
    std::vector<float> _floats;
    std::vector<Layer> _layers;
    std::vector<Fade> _fades;
    /// Empty until the first evaluation, which has nothing to blend from.
    std::vector<float> _values;
    double _clock = 0;
};

} // namespace velmora
