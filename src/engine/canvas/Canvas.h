#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/render/Renderer.h"

namespace velmora {

class Camera;

BOOST_DEFINE_ENUM_CLASS(CanvasSpace, Screen, World)

/// Draws the interface below its object in hierarchy order, as one renderer. A canvas below it draws on its own, in its
/// own sorting layer and order.
///
/// A screen canvas covers the window and takes the pointer. It is at least `ReferenceSize` on both axes, so it matches
/// the height of a wider window and the width of a narrower one. It lies around the world's origin, `WorldHeight`
/// units high, where a camera of its own sees it. A world canvas is placed and sorted like a sprite.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 ReferenceSize{720, 1280};
    static constexpr float WorldHeight = 10;

    /// The camera that all screen canvases share.
    static Camera& ScreenCamera();

    bool IsOnScreen() const { return space == CanvasSpace::Screen; }
    RectTransform& GetRect() const { return RectTransform::Of(*this); }

    /// The front-most object that catches the pointer at the point of the world, or null.
    SceneObject* ObjectAt(Vec2 point) const;

    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) const override;

    /// Ahead of everything that asks for a size as it wakes.
    int Priority() const override { return std::numeric_limits<int>::min(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasLayout;

    void FitToScreen();
    /// What the elements of the rectangle's object hand down to everything at and below it.
    static void HandDown(const RectTransform& rect, CanvasState& state);
    /// A canvas inside another is faded, clipped and hidden by the objects above it just as the rest of the outer
    /// canvas is: the walk below starts from what they hand down.
    CanvasState StateFromAbove() const;
    /// Visits the elements at and below the rectangle from back to front, leaving out the subtrees not `isShown`.
    static void Walk(const RectTransform& rect, CanvasState state, const auto& isShown, const auto& visit);

    CanvasSpace space = CanvasSpace::Screen;

    Vec2Int _fittedScreen{0};

    BOOST_DESCRIBE_CLASS(Canvas, (Renderer), (), (), (space))
};

} // namespace velmora
