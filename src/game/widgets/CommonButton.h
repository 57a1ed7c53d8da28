#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// The game's button: it gives under the finger, bounces back and clicks. While the component is disabled it takes no
/// input.
class CommonButton : public Component, public PointerHandler {
public:
    using Action = std::function<void()>;

    // Each of these replaces every handler of its event; an empty action leaves none.
    void SetOnClickAction(Action action) { Replace(OnClickButton, std::move(action)); }
    void SetOnPointerDownAction(Action action) { Replace(OnPointerDownEvent, std::move(action)); }
    void SetOnPointerUpAction(Action action) { Replace(OnPointerUpEvent, std::move(action)); }
    void SetOnCompleteButtonAnimation(Action action) { Replace(OnCompleteButtonAnimation, std::move(action)); }

    /// A click that a script makes. With the animation, the button bounces as if it had been pressed hard.
    void Click(bool isPlayAnimation);

    /// The sound that every control makes.
    static void PlayClickSound();

    void OnPointerDown(const PointerEvent& event = {}) override;
    void OnPointerUp(const PointerEvent& event = {}) override;
    void OnPointerClick(const PointerEvent& event = {}) override;

    Signal<> OnPointerDownEvent;
    Signal<> OnPointerUpEvent;
    Signal<> OnClickButton;
    Signal<> OnCompleteButtonAnimation;

protected:
    void OnDisable() override;

private:
    void Replace(Signal<>& event, Action action);
    float PressedScale() const;
    /// Bounces back to its size from this scale.
    void Release(const PointerEvent& event, float fromScale);

    /// For a button without a graphic; any other shrinks by a fixed distance.
    float pressedScale = 0.9F;

    Tween _animation;
    bool _isAtRest = true;

    BOOST_DESCRIBE_CLASS(CommonButton, (Component), (), (), (pressedScale))
};

} // namespace velmora
