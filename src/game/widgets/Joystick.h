#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/foundation/Singleton.h"

namespace velmora {

class CanvasGroup;
class Image;

/// The floating joystick: a ring appears wherever a drag starts on its area, and a knob follows the finger inside it.
/// A scene has one; a second would replace it.
class Joystick final : public SingletonComponent<Joystick>, public DragHandler {
public:
    /// Whether the finger has moved since the drag began.
    bool IsDragging() const { return _dragDirection.has_value(); }

    /// Switched off, it is unseen and takes no input.
    void SetActive(bool isActive);
    bool IsActive() const { return _isActive; }
    void CancelDrag();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// In every frame of a drag: the finger's offset from where it began, in world units and not limited by the ring.
    /// Once with zero when the drag ends.
    Signal<Vec2> OnMoveJoystick;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Appear();
    float RingWorldWidth() const;

    Ref<CanvasGroup> joystickGroup;
    Ref<Image> joystickOuter;
    Ref<Image> joystickInner;
    float fadeDuration = 0.15F;
    Ease fadeEase = Ease::OutBack;
    /// Whether a hint plays until the first drag.
    bool playGuide = false;

    /// The ring's anchored position at rest, which also holds when the window changes.
    Vec2 _defaultPos{0};
    /// None outside a drag.
    std::optional<Vec2> _touchStartWorldPos;
    std::optional<Vec2> _dragDirection;
    bool _isActive = true;

    BOOST_DESCRIBE_CLASS(Joystick, (SingletonComponent<Joystick>), (), (),
                         (joystickGroup, joystickOuter, joystickInner, fadeDuration, fadeEase, playGuide))
};

} // namespace velmora
