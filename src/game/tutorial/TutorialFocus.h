#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class Camera;
class CanvasGroup;
class CommonButton;
class RectTransform;

/// Darkens the screen around one thing, and lets only that be pressed. It fades in and out by itself.
class TutorialFocus final : public Component {
public:
    static constexpr Vec2 FallbackPadding{50, 50};

    void Init(Camera& worldCam);

    // Sizes and paddings are in canvas units. The `World` forms are for what the hotel's camera shows.
    void FocusTarget(RectTransform& rect, Vec2 padding);
    void FocusTarget(Vec2 position, Vec2 size);
    void FocusWorldTarget(RectTransform& rect, Vec2 padding);
    void FocusWorldTarget(Vec2 position, Vec2 size);
    void ClearTarget();

    /// The rectangle that is lit, if any.
    const Ref<RectTransform>& Target() const { return _targetTransform; }

    /// Lights the rectangle until it is clicked. While it is hidden or a popup covers it, the overlay steps aside and
    /// waits. A rectangle in a popup is given up when that popup closes.
    Routine WaitForClick(Ref<RectTransform> rect, Vec2 padding = FallbackPadding, std::function<void()> onClick = {});
    /// The same, and hands the press on to the button.
    Routine WaitForClick(Ref<CommonButton> target, Vec2 padding = FallbackPadding);

private:
    void OnLateUpdate() override;

    void Open(Vec2 position, Vec2 size);
    Vec2 OnOverlay(Vec2 position) const;
    void RefreshFocusArea() const;

    Ref<CanvasGroup> canvasGroup;
    /// The dark panels around the hole.
    Ref<RectTransform> left;
    Ref<RectTransform> top;
    Ref<RectTransform> right;
    Ref<RectTransform> bottom;
    Ref<RectTransform> center;
    /// Covers the hole.
    Ref<CommonButton> button;

    Ref<Camera> _worldCam;
    Ref<Camera> _focusCam;
    Ref<RectTransform> _targetTransform;
    Vec2 _targetPosition{0};
    /// Set while anything is lit.
    std::optional<Vec2> _targetSize;
    Vec2 _padding{0};
    Vec2 _currentPosition{0};
    Vec2 _currentSize{0};
    bool _isClicked = false;

    BOOST_DESCRIBE_CLASS(TutorialFocus, (Component), (), (), (canvasGroup, left, top, right, bottom, center, button))
};

} // namespace velmora
