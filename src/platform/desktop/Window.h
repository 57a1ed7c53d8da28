#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace velmora {

class GraphicsDevice;
class World;

/// The game's window with its graphics context: it turns mouse and keyboard into `Input` and shows the frames.
class Window {
public:
    /// `Offscreen` needs no display, and serves for screenshots.
    enum class Mode { Visible, Offscreen };

    /// Throws one clear line when there is no display or no OpenGL ES 3.
    explicit Window(Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    GraphicsDevice& Graphics() { return *_graphics; }
    Vec2Int PixelSize() const;

    /// Steps and draws the world 60 times a second until the window is closed or the world asks to quit.
    void Run(World& world);
    /// One frame's share of `Run` for a loop of its own: hands what the player did since the last call to the world,
    /// and keeps its screen size to the window's.
    void TakeInput(World& world);
    /// Draws the world's frame into the window, unless it is minimised.
    void Present();
    /// Where a pixel of the frame lies on the desktop, in the display's own coordinates: for a tool that moves the
    /// system's pointer over the game.
    Vec2Int DesktopPointOf(Vec2 pixel) const;

    /// Tells the player why the game ended, in a box that needs no window of the game's and no frame loop, and waits
    /// until it is closed. A game started from the desktop has no terminal to read. Shows nothing under the offscreen
    /// driver or with no display, where nobody could close it.
    static void ShowFatalError(const std::string& reason);

private:
    void Open(Mode mode);
    void Close();
    void Handle(const SDL_Event& event, World& world);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<GraphicsDevice> _graphics;
};

} // namespace velmora
