#pragma once

#include "engine/canvas/ClipMask.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// A window on a longer rectangle, which the player drags, flings and turns with the wheel. The content is anchored
/// at the top, or for a horizontal view at the left. It moves on unscaled time.
class ScrollView : public ClipMask, public DragHandler, public WheelHandler {
public:
    RectTransform& Content() const { return *content; }

    /// How far it is scrolled from the top or the left, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    /// Stops any movement. The offset is kept within the content.
    void SetOffset(float offset);
    /// The player's drag or wheel ends it early.
    Tween ScrollTo(float offset, float duration, Ease ease = Ease::OutQuad);
    void ScrollToStart() { SetOffset(0); }
    void StopMovement();

    /// A vertical view has 1 at the top and 0 at the bottom, a horizontal one 0 at the left and 1 at the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Whenever the content has moved.
    Signal<> OnScrolled;

    bool CatchesPointer() const override { return true; }
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

    float ViewExtent() const { return GetRect().Size()[Axis()]; }

private:
    int Axis() const { return horizontal ? 0 : 1; }
    /// The nearest offset at which it may come to rest.
    float Clamped(float offset) const;
    /// The offset that a point of the world stands for.
    float OffsetAt(Vec2 point) const;
    void Move(float offset);
    void Glide(float seconds);
    void PlaceHandle() const;

    Ref<RectTransform> content;
    bool horizontal = false;
    /// Content shorter than the view rests in its middle.
    bool centers = false;
    /// May be absent. Its anchors are set to the part of the content that is in view.
    Ref<RectTransform> handle;

    /// The content's offset less the pointer's, while it is dragged.
    std::optional<float> _grip;
    std::optional<float> _wheelTarget;
    float _velocity = 0;
    float _lastOffset = 0;
    Tween _scrollTween;

    BOOST_DESCRIBE_CLASS(ScrollView, (ClipMask), (), (), (content, horizontal, centers, handle))
};

} // namespace velmora
