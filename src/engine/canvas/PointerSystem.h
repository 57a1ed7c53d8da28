#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace velmora {

/// Turns the frame's input into presses, clicks, drags and wheel turns on the screen canvases.
class PointerSystem final : public System {
public:
    /// The front-most object that catches the pointer at the screen pixel, or null.
    static SceneObject* ObjectAt(Vec2 pixel);

    void OnPhase(FramePhase phase) override;

private:
    struct Press {
        Vec2 pixel;
        Ref<SceneObject> hit;
        /// The object whose handlers were told of the press.
        Ref<SceneObject> target;
        /// An object that went to the pool meanwhile is another one, though it has the same address.
        std::uint32_t timesPooled = 0;
        Ref<SceneObject> dragged;
    };

    void Down(Vec2 pixel);
    void Move(Vec2 pixel);
    void Up(Vec2 pixel);
    void BeginDrag(Vec2 pixel);
    static void Wheel(Vec2 pixel, float notches);
    static PointerEvent EventOf(const Press& press, Vec2 pixel);

    std::optional<Press> _press;
};

} // namespace velmora
