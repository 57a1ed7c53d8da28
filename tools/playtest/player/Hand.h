#pragma once

#include "engine/scene/Input.h"

#include <deque>
#include <functional>
#include <optional>

namespace velmora {

class SceneObject;

/// The only way in which a playtest touches the game: one finger and the keys.
class Hand {
public:
    /// The pixel at which a tap would reach the object. Empty while it is hidden, covered or off the screen.
    static std::optional<Vec2> Reach(SceneObject& object);

    /// While a gesture, or the rest after it, is under way.
    bool IsBusy() const;
    /// Plays the next event of the gesture. Once a frame.
    void Update();

    void Tap(Vec2 pixel);
    /// False, with nothing done, when the object is out of reach.
    bool Tap(SceneObject& object);
    void Press(Key key);
    /// Turns the wheel over a pixel; positive notches scroll towards the top.
    void Scroll(Vec2 pixel, float notches);
    /// Puts the finger down, moves it in so many even steps, and lifts it at the end.
    void Drag(Vec2 from, Vec2 to, int steps);

    /// Holds the joystick at full deflection until the next call or `Lift`.
    void Steer(Vec2 direction);
    void Lift();

    /// Where the events go; straight into the game's input by default.
    std::function<void(const InputEvent&)> outlet = Input::Post;

private:
    void Begin(std::deque<InputEvent> gesture);
    void GrabJoystick();

    std::deque<InputEvent> _gesture;
    double _restsUntil = 0;
    /// The middle of the joystick's ring while the finger is on it.
    std::optional<Vec2> _ring;
};

} // namespace velmora
