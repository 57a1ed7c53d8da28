/*
 * Turns the frame's input events into calls on the components under the pointer. A press remembers
 * the object it hit and, apart from that, the nearest object upwards that handles presses. Moving
 * far enough may hand the press over to a drag handler, and the release ends whichever of the two
 * is still there. One press is followed at a time, and the wheel works without any.
 */
#include "engine/canvas/PointerSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLayout.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"

namespace velmora {
namespace {

/// In world units: about ten canvas units.
constexpr float DragThreshold = 0.08F;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    // The handlers are gathered before any is called, so a call that changes the object's
    // components doesn't disturb the loop.
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            handlers.emplace_back(handler);
    return handlers;
}

/// The first object from here upwards with a handler that accepts.
template <class Handler>
SceneObject* FindUpwards(SceneObject* object, const auto& accepts) {
    while (object && std::ranges::none_of(HandlersOn<Handler>(object), accepts)) object = object->Parent();
    return object;
}

SceneObject* PressTargetOf(SceneObject* hit) {
    return FindUpwards<PointerHandler>(hit, [](const auto&) { return true; });
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    // The reference is tested again right before its call, as an earlier handler may have done
    // away with a later one.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object.Get()))
        if (handler) (*handler.*call)(event);
}

} // namespace

SceneObject* PointerSystem::ObjectAt(Vec2 pixel) {
    std::vector<Canvas*> canvases = CanvasLayout::Instance().ScreenCanvases();
    // Highest sorting order first, then highest rank in the hierarchy, so the first canvas with a
    // hit wins.
    std::ranges::sort(canvases, std::greater(), [](const Canvas* canvas) {
        return std::pair(canvas->SortingOrder(), canvas->Object().HierarchyRank());
    });
    for (const Canvas* canvas : canvases)
        if (SceneObject* found = canvas->ObjectAt(Canvas::ScreenCamera().ScreenToWorld(pixel))) return found;
    return nullptr;
}

void PointerSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    for (const InputEvent& event : Input::Events()) {
        // A changed pool count means that the object has been recycled since the press, so its new
        // use must not get the release or a click. The test is made for each event because the
        // handlers of the one before may have caused this.
        if (_press && _press->target && _press->target->TimesPooled() != _press->timesPooled) _press->target = nullptr;
        switch (event.type) {
        case InputEvent::Type::PointerDown: Down(event.position); break;
        case InputEvent::Type::PointerMove: Move(event.position); break;
        case InputEvent::Type::PointerUp: Up(event.position); break;
        case InputEvent::Type::Wheel: Wheel(event.position, event.wheel); break;
        default: break;
        }
    }
}

PointerEvent PointerSystem::EventOf(const Press& press, Vec2 pixel) {
    const Camera& camera = Canvas::ScreenCamera();
    // Both places are converted with the camera as it is now, so they can be compared even if it
    // has moved since the press.
    return {camera.ScreenToWorld(pixel), camera.ScreenToWorld(press.pixel)};
}

void PointerSystem::Down(Vec2 pixel) {
    // A release can get lost, as when the window loses the focus.
    if (_press) Up(Vec2(-1));

    SceneObject* hit = ObjectAt(pixel);
    SceneObject* target = PressTargetOf(hit);
    // `hit` is kept beside `target` because the search for a drag handler starts at the hit
    // object, which may lie below the one that took the press.
    _press = Press{pixel, hit, target, target ? target->TimesPooled() : 0};
    Send(_press->target, &PointerHandler::OnPointerDown, EventOf(*_press, pixel));
}

void PointerSystem::Move(Vec2 pixel) {
    if (!_press) return;
    if (!_press->dragged) BeginDrag(pixel);
    // The move that starts a drag thus sends `OnBeginDrag` and then `OnDrag`.
    Send(_press->dragged, &DragHandler::OnDrag, EventOf(*_press, pixel));
}

void PointerSystem::BeginDrag(Vec2 pixel) {
    PointerEvent event = EventOf(*_press, pixel);
    const Vec2 way = event.position - event.pressPosition;
    // The way is measured from the press and not from the last move, so slow movement adds up too.
    if (glm::length(way) < DragThreshold) return;

    const auto accepts = [&](const auto& each) { return each->AcceptsDrag(way); };
    _press->dragged = FindUpwards<DragHandler>(_press->hit.Get(), accepts);
    // What the finger came down on may have gone since, as a cover that was closing does. The drag then goes to what
    // lies under that place now, rather than being lost for as long as the finger stays down.
    if (SceneObject* now = ObjectAt(_press->pixel); !_press->dragged && now != _press->hit.Get())
        _press->dragged = FindUpwards<DragHandler>(now, accepts);
    // A refused drag isn't final: the next move asks again, with the direction it has by then.
    if (!_press->dragged) return;
    Send(_press->dragged, &DragHandler::OnBeginDrag, event);

    event.isTakenOver = true;
    // A button in a list gets its `OnPointerUp` as soon as the list takes the drag. Clearing the
    // target keeps the real release from sending a second one. An object that handles both keeps
    // its target and hears of the release in `Up`.
    if (_press->target != _press->dragged) Send(std::exchange(_press->target, {}), &PointerHandler::OnPointerUp, event);
}

void PointerSystem::Up(Vec2 pixel) {
    if (!_press) return;
    // The press is taken out before any handler runs, so a handler that leads back here finds
    // none.
    const Press press = *std::exchange(_press, std::nullopt);
    const PointerEvent event = EventOf(press, pixel);
    // Settled before `OnPointerUp` is sent, since that call may move or hide what is under the
    // pointer. A drag rules out a click even when it ends on the same object.
    const bool isClick = press.target && !press.dragged && press.target == PressTargetOf(ObjectAt(pixel));

    Send(press.target, &PointerHandler::OnPointerUp, event);
    if (isClick) Send(press.target, &PointerHandler::OnPointerClick, event);
    Send(press.dragged, &DragHandler::OnEndDrag, event);
}

void PointerSystem::Wheel(Vec2 pixel, float notches) {
    // The search itself delivers the wheel: each handler is called as it is asked, and the first
    // to return true ends the climb.
    FindUpwards<WheelHandler>(ObjectAt(pixel), [&](const auto& handler) { return handler->OnWheel(notches); });
}

} // namespace velmora
