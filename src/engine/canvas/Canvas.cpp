/*
 * Draws a tree of interface elements and finds the one under the pointer, both by the same Walk.
 * The walk hands each child its own copy of the CanvasState, so that fading, clipping and pointer
 * blocking add up on the way down without reaching siblings. Draw and ObjectAt flush the layout
 * first, because the walk reads laid out rectangles. Screen canvases also register with
 * CanvasLayout, which fits them to the window on each flush.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasLayout.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/PointerSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

#include <ranges>

namespace velmora {
namespace {

constexpr int ScreenCameraDepth = 100;
constexpr float Everywhere = 1e6F;

struct SharedCamera {
    Ref<Camera> camera;
};

// The point is tested in the element's own space, so a rotated rectangle is hit by its true shape.
// The bounds come first because a transform scaled to nothing has no inverse.
bool Covers(const Transform& transform, const Rect& area, Vec2 point) {
    const Rect bounds = transform.TransformRect(area);
    return bounds.Width() > 0 && bounds.Height() > 0 && area.Contains(transform.InverseTransformPoint(point));
}

} // namespace

VELMORA_COMPONENT(Canvas);

Camera& Canvas::ScreenCamera() {
    Ref<Camera>& camera = PerRun<SharedCamera>().camera;
    if (!camera) {
        SceneObject& object = World::Current().CreateObject("ScreenCamera");
        object.KeepAcrossScenes();
        camera = object.AddComponent<Camera>();
        // The orthographic size is half the visible height: 5 for a canvas 10 units high.
        camera->SetOrthographicSize(WorldHeight / 2);
        camera->SetDepth(ScreenCameraDepth);
        camera->SetLayers({Layer::UI});
    }
    return *camera;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    GetRect().MarkDirty();
    if (!IsOnScreen()) return;

    Object().SetLayer(Layer::UI);
    SetSortingLayer(SortingLayer::Interface);
    // This call and the next are made only so that the camera and the pointer system exist.
    ScreenCamera();
    PerRun<PointerSystem>();
    CanvasLayout::Instance().Add(*this);
    // Forgetting the last size makes FitToScreen do its work even if the window has not changed
    // since the canvas was last enabled.
    _fittedScreen = Vec2Int(0);
    FitToScreen();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    // A world canvas was never added, and removing it changes nothing.
    CanvasLayout::Instance().Remove(*this);
}

void Canvas::FitToScreen() {
    const Vec2Int screen = World::Current().ScreenSize();
    if (std::exchange(_fittedScreen, screen) == screen) return;

    // The tighter axis decides. A 1920 x 1080 window has 2.67 and 0.84 pixels per unit, so the
    // canvas becomes about 2276 x 1280; a 720 x 1600 window has 1 and 1.25, so it becomes 720 x
    // 1600.
    const Vec2 pixelsPerUnit = Vec2(screen) / ReferenceSize;
    const Vec2 size = Vec2(screen) / std::min(pixelsPerUnit.x, pixelsPerUnit.y);
    GetRect().SetSize(size);
    GetTransform().SetPosition(Vec3(0));
    GetTransform().SetLocalScale(WorldHeight / size.y);
}

std::optional<Rect> Canvas::Bounds() const {
    // A world canvas without a size of its own may show things anywhere.
    const Rect area = GetRect().LaidOutRect();
    if (area.Size() == Vec2(0)) return Rect::Around(Vec2(0), Vec2(Everywhere));
    return GetTransform().TransformRect(area);
}

void Canvas::Walk(const RectTransform& rect, CanvasState state, const auto& isShown, const auto& visit) {
    // The state changes before it is tested, so a group with an alpha of zero hides its own object
    // too.
    HandDown(rect, state);
    if (!isShown(state)) return;

    // An object's own elements come before its children, which therefore lie in front of it.
    for (const CanvasElement* element : rect.GetParts().elements)
        if (element->IsActiveAndEnabled()) visit(*element, rect.LaidOutRect(), state);
    for (SceneObject& child : rect.Object().Children()) {
        if (!child.IsActiveSelf()) continue;
        const RectTransform& childRect = RectTransform::Of(child);
        // A nested canvas is a renderer of its own, and entering it here would draw its content
        // twice.
        if (!childRect.GetParts().canvas) Walk(childRect, state, isShown, visit);
    }
}

void Canvas::HandDown(const RectTransform& rect, CanvasState& state) {
    for (const CanvasElement* element : rect.GetParts().elements)
        if (element->IsActiveAndEnabled()) element->Affect(state);
}

CanvasState Canvas::StateFromAbove() const {
    std::vector<const RectTransform*> above;
    for (const SceneObject* object = Object().Parent(); object; object = object->Parent())
        if (const auto rect = object->GetComponent<RectTransform>()) above.push_back(rect.Get());

    CanvasState state;
    // The list was gathered from the nearest parent upwards; reversing it applies the states from
    // the root down, as Walk does.
    for (const RectTransform* rect : above | std::views::reverse) HandDown(*rect, state);
    return state;
}

void Canvas::Draw(DrawList& list) const {
    CanvasLayout::Instance().Flush();
    CanvasPainter painter(list, GetTransform());
    Walk(
        GetRect(), StateFromAbove(), [](const CanvasState& state) { return state.alpha > 0; },
        [&](const CanvasElement& element, const Rect&, const CanvasState& state) {
            painter.MoveTo(element.GetTransform(), state.alpha, state.clip);
            element.Paint(painter);
        });
    // Otherwise the last element's clip would also cut what is drawn into the list next.
    list.SetClip(std::nullopt);
}

SceneObject* Canvas::ObjectAt(Vec2 point) const {
    CanvasLayout::Instance().Flush();
    SceneObject* found = nullptr;
    Walk(
        GetRect(), StateFromAbove(),
        [&](const CanvasState& state) { return state.takesPointer && (!state.clip || state.clip->Contains(point)); },
        [&](const CanvasElement& element, const Rect& area, const CanvasState&) {
            // Later visits lie further in front, so the last match replaces earlier ones.
            if (element.CatchesPointer() && Covers(element.GetTransform(), area, point)) found = &element.Object();
        });
    return found;
}

} // namespace velmora
