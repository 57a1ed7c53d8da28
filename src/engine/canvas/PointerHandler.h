#pragma once

#include "engine/core/Math.h"

namespace velmora {

/// The pointer over a screen canvas. Positions are in the world units in which that canvas lies.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The press has turned into a drag of something else, such as the list that a button is in.
    bool isTakenOver = false;
};

/// A component that takes presses on its object, and on whatever below it has no such component.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The press was released on the same object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that takes drags which start on its object or below it.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A drag that is refused is offered further up.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// A component that takes the mouse wheel over its object or anything below it.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    /// Positive away from the player. Returns false to pass it further up.
    virtual bool OnWheel(float notches) = 0;
};

} // namespace velmora
