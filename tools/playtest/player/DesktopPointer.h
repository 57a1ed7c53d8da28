#pragma once

#include "engine/scene/Input.h"

#include <memory>

namespace velmora {

class Window;

/// Does what the playtest's hand does with the system's own pointer, button, wheel and keys, through the X server's
/// test extension, so that it reaches the game the way a player's mouse does: as the window's events.
class DesktopPointer {
public:
    /// Throws when the display cannot be opened or lacks the extension.
    explicit DesktopPointer(const Window& window);
    ~DesktopPointer();
    DesktopPointer(const DesktopPointer&) = delete;
    DesktopPointer& operator=(const DesktopPointer&) = delete;

    /// The event as a player would make it; the window hands it to the game in a later frame.
    void Send(const InputEvent& event);

private:
    struct Connection;
    const Window& _window;
    std::unique_ptr<Connection> _connection;
};

} // namespace velmora
