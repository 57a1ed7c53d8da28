/*
 * Turns the playtest's input events into pointer, button and key events on the X display. The
 * constructor opens a connection of its own and throws if that or the test extension is missing,
 * so Send can rely on both. A pointer event first moves the pointer to its desktop position and
 * only then presses, releases or scrolls there.
 */
#include "playtest/player/DesktopPointer.h"

#include "platform/desktop/Window.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

namespace velmora {
namespace {

using enum InputEvent::Type;

constexpr unsigned LeftButton = 1;
// X reports a wheel notch as a click of button 4 or 5.
constexpr unsigned WheelUp = 4;
constexpr unsigned WheelDown = 5;

KeySym SymOf(Key key) {
    switch (key) {
    case Key::Back: return XK_Escape;
    case Key::Left: return XK_Left;
    case Key::Right: return XK_Right;
    case Key::Up: return XK_Up;
    case Key::Down: return XK_Down;
    case Key::Count: break;
    }
    throw std::invalid_argument("No key stands for Key::Count");
}

} // namespace

struct DesktopPointer::Connection {
    ::Display* display = XOpenDisplay(nullptr);
    // Also runs when the constructor below throws for a display that did not open, hence the
    // check.
    ~Connection() {
        if (display) XCloseDisplay(display);
    }
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
};

DesktopPointer::DesktopPointer(const Window& window) : _window(window), _connection(std::make_unique<Connection>()) {
    int unused = 0;
    if (!_connection->display) throw std::runtime_error("Cannot open the display for the pointer");
    if (!XTestQueryExtension(_connection->display, &unused, &unused, &unused, &unused))
        throw std::runtime_error("The display has no test extension, through which the pointer is moved");
}

// Defined here because unique_ptr needs the complete Connection to delete it.
DesktopPointer::~DesktopPointer() = default;

void DesktopPointer::Send(const InputEvent& event) {
    ::Display* display = _connection->display;
    const auto click = [&](unsigned button, bool isDown) {
        XTestFakeButtonEvent(display, button, isDown, CurrentTime);
    };
    if (event.type == KeyDown || event.type == KeyUp) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, SymOf(event.key)), event.type == KeyDown, CurrentTime);
    } else {
        const Vec2Int point = _window.DesktopPointOf(event.position);
        XTestFakeMotionEvent(display, -1, point.x, point.y, CurrentTime);
        if (event.type == PointerDown || event.type == PointerUp) click(LeftButton, event.type == PointerDown);
        if (event.type == Wheel) {
            const unsigned notch = event.wheel > 0 ? WheelUp : WheelDown;
            // A wheel of -2.6 makes three clicks of button 5; less than half a notch makes none.
            for (int turn = 0; turn < static_cast<int>(std::lround(std::abs(event.wheel))); ++turn) {
                click(notch, true);
                click(notch, false);
            }
        }
    }
    // Xlib buffers requests, so without this the event could wait until a later call.
    XFlush(display);
}

} // namespace velmora
