#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace velmora {

enum class Key { Back, Left, Right, Up, Down, Count };

/// Something the player did. Positions are screen pixels from the bottom left.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp };

    Type type;
    Vec2 position{0};
    Key key = Key::Back;
    /// Notches, positive away from the player.
    float wheel = 0;
};

/// The one pointer and the keys, as they are in this frame.
class Input {
public:
    /// The event takes effect in the next frame. The window, tests and the playtest all come in here.
    static void Post(const InputEvent& event);

    /// This frame's events, in their order.
    static std::span<const InputEvent> Events();

    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    /// The horizontal and the vertical keyboard axis, each -1, 0 or 1.
    static Vec2 Axes();

    /// Keeps this frame's presses and releases of the key from everyone who looks later.
    static void Swallow(Key key);

    static void BeginFrame();
};

} // namespace velmora
