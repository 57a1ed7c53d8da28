/*
 * Gives everyone who asks during a frame the same picture of the input. Posted events wait in
 * `posted` until `BeginFrame` makes them the frame's list and replays them into the held state.
 * Pressed and released are answered from the list, held from the state, so a key tapped within one
 * frame counts as pressed and released but not as held.
 */
#include "engine/scene/Input.h"

#include "engine/core/PerRun.h"

#include <bitset>

namespace velmora {
namespace {

using Type = InputEvent::Type;

struct InputState {
    std::vector<InputEvent> posted;
    std::vector<InputEvent> events;
    Vec2 pointer{0};
    bool isPointerHeld = false;
    std::bitset<static_cast<int>(Key::Count)> heldKeys;
};

// The default equals the key of an event that sets none, so pointer events pass the key test.
bool Happened(Type type, Key key = Key::Back) {
    return std::ranges::any_of(Input::Events(),
                               [&](const auto& event) { return event.type == type && event.key == key; });
}

} // namespace

void Input::Post(const InputEvent& event) {
    PerRun<InputState>().posted.push_back(event);
}

std::span<const InputEvent> Input::Events() {
    return PerRun<InputState>().events;
}

Vec2 Input::PointerPosition() {
    return PerRun<InputState>().pointer;
}

bool Input::IsPointerHeld() {
    return PerRun<InputState>().isPointerHeld;
}

bool Input::WasPointerPressed() {
    return Happened(Type::PointerDown);
}

bool Input::WasPointerReleased() {
    return Happened(Type::PointerUp);
}

bool Input::IsKeyHeld(Key key) {
    return PerRun<InputState>().heldKeys[static_cast<int>(key)];
}

bool Input::WasKeyPressed(Key key) {
    return Happened(Type::KeyDown, key);
}

bool Input::WasKeyReleased(Key key) {
    return Happened(Type::KeyUp, key);
}

Vec2 Input::Axes() {
    // Opposite keys cancel: Right alone gives 1 - 0 = 1, both give 1 - 1 = 0.
    return {IsKeyHeld(Key::Right) - IsKeyHeld(Key::Left), IsKeyHeld(Key::Up) - IsKeyHeld(Key::Down)};
}

// The held state stays as it is. Erasing shifts the events behind a span from `Events`, so don't
// swallow while looping over one.
void Input::Swallow(Key key) {
    std::erase_if(PerRun<InputState>().events, [&](const InputEvent& event) {
        return (event.type == Type::KeyDown || event.type == Type::KeyUp) && event.key == key;
    });
}

void Input::BeginFrame() {
    InputState& state = PerRun<InputState>();
    state.events = std::exchange(state.posted, {});
    for (const InputEvent& event : state.events) {
        // Wheel events land in the `else` branch too, so each event that is not a key event must
        // carry the pointer's position.
        if (event.type == Type::KeyDown || event.type == Type::KeyUp)
            state.heldKeys[static_cast<int>(event.key)] = event.type == Type::KeyDown;
        else
            state.pointer = event.position;
        if (event.type == Type::PointerDown || event.type == Type::PointerUp)
            state.isPointerHeld = event.type == Type::PointerDown;
    }
}

} // namespace velmora
