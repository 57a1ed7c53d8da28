#include "platform/desktop/Window.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
/// Blocks at least this large are mapped on their own, so that freeing one gives it back to the system.
constexpr int LargeBlockBytes = 1 << 20;
using Type = InputEvent::Type;

constexpr Vec2Int PreferredSize{720, 1280};
constexpr Vec2Int MinimumSize{200, 300};
constexpr float ShareOfDisplay = 0.9F;
constexpr std::chrono::nanoseconds FrameTime{1'000'000'000 / 60};
/// In characters.
constexpr std::size_t BoxLineLength = 60;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

Vec2Int SizeThatFitsTheDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return PreferredSize;
    const Vec2 room = ShareOfDisplay * Vec2(display.w, display.h) / Vec2(PreferredSize);
    return Vec2(PreferredSize) * std::min(room.x, room.y);
}

std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_ESCAPE: return Key::Back;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return Key::Down;
    default: return std::nullopt;
    }
}

/// The box of the desktop does not wrap, and a reason names a file with its whole path.
std::string BrokenIntoLines(std::string text) {
    std::size_t lineStart = 0;
    for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
        const std::size_t next = text.find(' ', space + 1);
        if ((next == std::string::npos ? text.size() : next) - lineStart > BoxLineLength) {
            text[space] = '\n';
            lineStart = space + 1;
        }
    }
    return text;
}

/// The game that shows a box. The library draws the box in a child process, which would outlive a game that is told
/// to end.
pid_t& BoxOwner() {
    static pid_t owner = 0;
    return owner;
}

/// In the child, which goes with the game however the game ends.
void EndWithBoxOwner() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != BoxOwner()) _exit(1);
}

} // namespace

Window::Window(Mode mode) {
    // The pictures that go to the driver are decoded into blocks of many megabytes. Left to itself, the allocator
    // raises its threshold for mapping blocks of their own after the first is freed, and keeps the later ones in its
    // heap, so that memory never goes back to the system. A fixed threshold gives each such block back when it is
    // freed.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    try {
        Open(mode);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(Mode mode) {
    const bool isVisible = mode == Mode::Visible;
    if (isVisible && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("There is no display to open a window on");

    // Left to itself, the library would quietly fall back to a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isVisible ? "x11,wayland" : "offscreen",
                            isVisible ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isVisible ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot use the display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Vec2Int size = isVisible ? SizeThatFitsTheDisplay() : MinimumSize;
    _window = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("Cannot open a window with OpenGL ES 3");

    SDL_SetWindowMinimumSize(_window, MinimumSize.x, MinimumSize.y);
    SDL_GL_SetSwapInterval(1);
    _graphics = std::make_unique<GraphicsDevice>();
}

void Window::Close() {
    _graphics.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ShowFatalError(const std::string& reason) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "offscreen") return;
    // The library's handlers would turn a request to end into an event that no loop reads any more. Nothing is left
    // to save by now.
    for (const int request : {SIGTERM, SIGINT}) std::signal(request, SIG_DFL);
    BoxOwner() = getpid();
    pthread_atfork(nullptr, nullptr, EndWithBoxOwner);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", BrokenIntoLines(reason).c_str(), nullptr);
}

Vec2Int Window::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::Run(World& world) {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!world.IsQuitRequested()) {
        TakeInput(world);
        const Clock::time_point now = Clock::now();
        world.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        Present();

        nextFrame = std::max(nextFrame + FrameTime, Clock::now() - FrameTime);
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::TakeInput(World& world) {
    world.SetScreenSize(PixelSize());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, world);
}

void Window::Present() {
    if (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) return;
    _graphics->DrawFrame();
    SDL_GL_SwapWindow(_window);
}

void Window::Handle(const SDL_Event& event, World& world) {
    switch (event.type) {
    case SDL_QUIT: return world.RequestQuit();
    case SDL_MOUSEMOTION: return Input::Post({Type::PointerMove, ToPixels(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
        return Input::Post({.type = Type::Wheel,
                            .position = ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                            .wheel = event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return Input::Post(
            {event.button.state ? Type::PointerDown : Type::PointerUp, ToPixels(event.button.x, event.button.y)});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat)
            Input::Post({.type = event.key.state ? Type::KeyDown : Type::KeyUp, .key = *key});
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) world.OnPause.Emit(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) world.OnPause.Emit(false);
        return;
    default: return;
    }
}

Vec2 Window::ToPixels(int x, int y) const {
    Vec2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return Vec2(x, size.y - y) * Vec2(PixelSize()) / Vec2(size);
}

Vec2Int Window::DesktopPointOf(Vec2 pixel) const {
    Vec2Int size;
    Vec2Int origin;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    SDL_GetWindowPosition(_window, &origin.x, &origin.y);
    const Vec2 point = pixel * Vec2(size) / Vec2(PixelSize());
    return origin + Vec2Int(glm::round(Vec2(point.x, static_cast<float>(size.y) - point.y)));
}

} // namespace velmora
