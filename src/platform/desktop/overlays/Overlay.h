#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

/// A button of an overlay; it gives way while it is pressed.
class OverlayButton : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { OnClick.Emit(); }

    Signal<> OnClick;

    BOOST_DESCRIBE_CLASS(OverlayButton, (Component), (), (), ())
};

/// The base of what the desktop draws over the game where a phone would show a screen of the system's. An overlay
/// outlives scenes, and the game never sees the back key while one is open.
class Overlay : public Component {
public:
    /// Ahead of everything in the game that reads the keys.
    int Priority() const override { return -1000; }

protected:
    /// Puts the template "Platform/<name>" on screen.
    static SceneObject& Open(std::string_view name);

    void OnUpdate() override;

private:
    virtual void OnPressedBackKey() = 0;

    BOOST_DESCRIBE_CLASS(Overlay, (Component), (), (), ())
};

} // namespace velmora
