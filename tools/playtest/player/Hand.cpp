/*
 * Turns taps, keys, wheel turns, drags and joystick steering into input events for the outlet.
 * Begin queues a gesture, and each Update sends one event of it, while Steer and Lift send theirs
 * at once. Begin lifts the joystick first, so the finger has left the ring before a gesture
 * starts.
 */
#include "playtest/player/Hand.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/widgets/Joystick.h"

namespace velmora {
namespace {

using enum InputEvent::Type;

constexpr double RestAfterGesture = 0.7;
// As shares of the screen's height.
constexpr float StartOfDrag = 0.015F;
constexpr float FullDeflection = 0.07F;

Vec2 ScreenSize() {
    return World::Current().ScreenSize();
}

} // namespace

std::optional<Vec2> Hand::Reach(SceneObject& object) {
    if (!object.IsActive()) return {};
    const Vec2 pixel = Canvas::ScreenCamera().WorldToScreen(RectTransform::Of(object).WorldRect().Center());
    if (glm::clamp(pixel, Vec2(0), ScreenSize()) != pixel) return {};
    const SceneObject* hit = PointerSystem::ObjectAt(pixel);
    // A hit on a child, such as a label on a button, counts as well; a hit on anything else means
    // that the object is covered.
    return hit && hit->IsAtOrBelow(object) ? std::optional(pixel) : std::nullopt;
}

bool Hand::IsBusy() const {
    return !_gesture.empty() || Time::UnscaledNow() < _restsUntil;
}

void Hand::Update() {
    if (_gesture.empty()) return;
    outlet(_gesture.front());
    _gesture.pop_front();
}

void Hand::Begin(std::deque<InputEvent> gesture) {
    Lift();
    _gesture = std::move(gesture);
    // The rest runs from the start of the gesture, not its end: a drag that takes longer than 0.7
    // seconds keeps the hand busy only until its last event.
    _restsUntil = Time::UnscaledNow() + RestAfterGesture;
}

void Hand::Tap(Vec2 pixel) {
    Begin({{PointerDown, pixel}, {PointerUp, pixel}});
}

bool Hand::Tap(SceneObject& object) {
    const std::optional<Vec2> pixel = Reach(object);
    if (pixel) Tap(*pixel);
    return pixel.has_value();
}

void Hand::Press(Key key) {
    Begin({{.type = KeyDown, .key = key}, {.type = KeyUp, .key = key}});
}

void Hand::Scroll(Vec2 pixel, float notches) {
    Begin({{.type = Wheel, .position = pixel, .wheel = notches}});
}

void Hand::Drag(Vec2 from, Vec2 to, int steps) {
    std::deque<InputEvent> gesture{{PointerDown, from}};
    // With 4 steps from x 0 to x 100 the moves land on 25, 50, 75 and 100; with the press and the
    // lift that takes six updates.
    for (int step = 1; step <= steps; ++step)
        gesture.push_back({PointerMove, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    gesture.push_back({PointerUp, to});
    Begin(std::move(gesture));
}

void Hand::Steer(Vec2 direction) {
    // The game lets go of the joystick by itself, as when the camera looks elsewhere.
    if (_ring && !Joystick::Instance()->IsDragging()) Lift();
    if (!_ring) GrabJoystick();
    if (_ring) outlet({PointerMove, *_ring + Normalized(direction) * FullDeflection * ScreenSize().y});
}

// Takes the first of three heights at which the joystick is hit. When none is, _ring stays empty
// and Steer tries again on its next call.
void Hand::GrabJoystick() {
    for (const float height : {0.25F, 0.4F, 0.55F}) {
        const Vec2 pixel = ScreenSize() * Vec2(0.5F, height);
        const SceneObject* hit = PointerSystem::ObjectAt(pixel);
        if (!hit || !hit->IsAtOrBelow(Joystick::Instance()->Object())) continue;

        _ring = pixel + Vec2(0, StartOfDrag * ScreenSize().y);
        outlet({PointerDown, pixel});
        outlet({PointerMove, *_ring});
        return;
    }
}

void Hand::Lift() {
    // Emptying _ring makes a second Lift do nothing.
    if (const auto ring = std::exchange(_ring, {})) outlet({PointerUp, *ring});
}

} // namespace velmora
