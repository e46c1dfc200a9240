/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into calls on `Input`,
 * `Screen` and `Application`. The constructor starts the video subsystem before it opens the
 * window; either step may throw, and `Close` then releases what was reached. Afterwards
 * `PumpEvents` drains the queue through `Handle`, which passes pointer and touch positions on in
 * screen pixels with y pointing up. `offscreen` begins as a request, becomes what the driver
 * turned out to be, and from then on decides how the window is sized.
 */
#include "engine/render/Window.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <thread>

namespace brisklane::engine {
namespace {

// In SDL's window units, which can differ from pixels on a dense display.
const Vector2Int MinWindowSize{135, 240};

// Characters arrive separately as text input events, so the table holds just editing, navigation
// and function keys. A code outside it gives nothing, and `Handle` drops the press.
std::optional<Key> ToKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> Keys[] = {{SDLK_BACKSPACE, Key::Backspace},
                                                    {SDLK_DELETE, Key::Delete},
                                                    {SDLK_RETURN, Key::Enter},
                                                    {SDLK_KP_ENTER, Key::Enter},
                                                    {SDLK_ESCAPE, Key::Escape},
                                                    {SDLK_TAB, Key::Tab},
                                                    {SDLK_LEFT, Key::Left},
                                                    {SDLK_RIGHT, Key::Right},
                                                    {SDLK_UP, Key::Up},
                                                    {SDLK_DOWN, Key::Down},
                                                    {SDLK_HOME, Key::Home},
                                                    {SDLK_END, Key::End},
                                                    {SDLK_F1, Key::F1},
                                                    {SDLK_F2, Key::F2},
                                                    {SDLK_F3, Key::F3},
                                                    {SDLK_F4, Key::F4}};
    for (const auto& [known, key] : Keys)
        if (known == code)
            return key;
    return std::nullopt;
}

void InjectFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // The mask keeps the low 31 bits of SDL's 64-bit finger id, so it fits an `int` and cannot be
    // negative. SDL gives the position as a share of the window with y pointing down: (0.25, 0.1)
    // on a 1000 by 2000 screen becomes (250, 1800).
    Input::InjectTouch(static_cast<int>(finger.fingerId & INT_MAX), phase,
                       Vector2(finger.x, 1 - finger.y) * Screen::Size());
}

void FitOnDesktop(DisplayOptions& options) {
    SDL_Rect usable;
    // A size that fits, or a desktop whose bounds SDL cannot tell, leaves the options as they are.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (options.width <= usable.w && options.height <= usable.h))
        return;
    // The margin leaves room for the title bar.
    const Vector2 size(options.width, options.height);
    const Vector2 room = Vector2(usable.w, usable.h) * 0.93f / size;
    // One factor for both sides keeps the proportions. For 1080 by 1920 on a usable 1920 by 1040,
    // `room` is about (1.65, 0.50), so the height decides and the window becomes 544 by 967.
    const Vector2Int fitted = size * std::min(room.x, room.y);
    options.width = fitted.x;
    options.height = fitted.y;
}

void RequestSurface() {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// A graphics driver frees little when it is unloaded, so each new window would leak what the last one's had made.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    // The callback is a plain C function pointer, so the lambda captures nothing and gets the list
    // through `names`. Returning 0 continues the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // `RTLD_NOLOAD` finds a library just when it is already loaded, and `RTLD_NODELETE` marks that
    // one to stay until the process ends. The handle is therefore not kept.
    for (const std::string& library : libraries)
        if (library.find("_dri") != std::string::npos || library.find("mesa") != std::string::npos)
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// A software rasteriser starts a thread for each core, and while they draw, the thread that hands them the frame would
/// share a core with one of them. While this lives, one that starts leaves the game a core of its own, unless the
/// player has chosen how many threads it starts. The driver reads the choice only as it starts, and what the game
/// launches meanwhile gets the player's environment back.
class CoreForTheGame {
public:
    CoreForTheGame() {
        // `hardware_concurrency` may give 0 when it cannot tell, and the test for more than one
        // core also keeps the subtraction from wrapping. Eight cores give "7".
        if (const unsigned cores = std::thread::hardware_concurrency(); cores > 1 && !std::getenv(Variable))
            isChosen = setenv(Variable, std::to_string(cores - 1).c_str(), 0) == 0;
    }
    CoreForTheGame(const CoreForTheGame&) = delete;
    ~CoreForTheGame() {
        if (isChosen)
            unsetenv(Variable);
    }

private:
    static constexpr const char* Variable = "LP_NUM_THREADS";
    bool isChosen = false;
};

SDL_Window* CreateSystemWindow(int width, int height) {
    return SDL_CreateWindow(Application::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Window(const DisplayOptions& options) : offscreen(options.offscreen) {
    // Has to outlive `Open`, where the context is created and the driver starts; it is destroyed
    // when the constructor ends, by an exception too.
    const CoreForTheGame core;
    try {
        StartVideo();
        Open(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what was opened
        // so far is released here.
        Close();
        throw;
    }
}

void Window::StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this SDL would also report a finger as a mouse, and one touch would reach `Input`
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Worked out before the reset, which may free the string behind `chosen`. The hint also
    // reflects the SDL_VIDEODRIVER environment variable, so a player who picks a driver there
    // counts as having chosen.
    const bool wasChosen = chosen && *chosen;
    // Hints belong to the process, so an override left in place would also steer windows opened
    // later.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!videoStarted)
        throw DisplayError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));

    // The library falls back on these by itself, which would leave the game running unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    offscreen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (offscreen && !wasChosen)
        throw DisplayError(
            "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY leads to one.");
}

void Window::Open(DisplayOptions options) {
    if (!offscreen)
        FitOnDesktop(options);
    RequestSurface();
    window = CreateSystemWindow(options.width, options.height);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw DisplayError(
            fmt::format("The game needs OpenGL ES 3.0, which this display does not offer ({}).", SDL_GetError()));
    // Comes after the context is created, because the walk sees just the libraries that are loaded
    // by then.
    KeepDriverLoaded();
    SDL_GL_SetSwapInterval(0);
    if (!offscreen)
        SDL_SetWindowMinimumSize(window, MinWindowSize.x, MinWindowSize.y);
    ReportSize();
}

void Window::Close() {
    // The context goes before its window, and both go before the subsystem that they belong to.
    // The checks let this run after a start that got only part of the way.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
    // `Input` says what the game wants and SDL is switched to match before the events are read, so
    // typing follows within the same pump.
    if (Input::IsTextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE))
        Input::IsTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();

    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void Window::SyncToDisplay(int targetFrameRate) {
    // Asking the display again is skipped while the target stays the same, so this can be called
    // every frame.
    if (std::exchange(syncedFrameRate, targetFrameRate) == targetFrameRate)
        return;
    // Zeroed, so a failed query counts as 0 Hz and leaves the wait off for targets above 1. A
    // reported 59 passes for a target of 60, while 60 does not for 120.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // A display of 59.94 Hz may report 59.
    SDL_GL_SetSwapInterval(mode.refresh_rate + 1 >= targetFrameRate ? 1 : 0);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::Resize(int width, int height) {
    if (offscreen) {
        // An offscreen surface keeps the size that it was made with.
        SDL_Window* resized = CreateSystemWindow(width, height);
        if (!resized)
            throw DisplayError(fmt::format("The display cannot be resized ({}).", SDL_GetError()));
        // The context moves to the new window before the old one is destroyed, so textures and
        // buffers made with it survive the change.
        SDL_GL_MakeCurrent(resized, context);
        SDL_DestroyWindow(std::exchange(window, resized));
    } else {
        SDL_SetWindowSize(window, width, height);
    }
    ReportSize();
}

void Window::ReportSize() {
    Vector2Int pixels;
    // Asks for pixels, not window units: on a display scaled by 2, a 400 by 800 window reports 800
    // by 1600.
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels.x, pixels.y);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION: Input::InjectPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::InjectPointerDown(ToScreen(event.button.x, event.button.y));
        else if (event.button.button == SDL_BUTTON_RIGHT)
            Input::InjectSecondaryPress();
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::InjectPointerUp(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL: Input::InjectScroll({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: InjectFinger(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: InjectFinger(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: InjectFinger(event.tfinger, TouchPhase::Ended); break;
    case SDL_TEXTINPUT: Input::InjectKeystroke(std::string(event.text.text)); break;
    case SDL_KEYDOWN:
        if (const auto key = ToKey(event.key.keysym.sym))
            Input::InjectKeystroke(*key);
        break;
    default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: ReportSize(); break;
    // Makes the next `SyncToDisplay` ask again, since the new display may have another refresh
    // rate.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: syncedFrameRate = 0; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // The five kinds share one branch: hidden and minimised pause the game, and the other
        // three resume it.
        minimised = kind == SDL_WINDOWEVENT_HIDDEN || kind == SDL_WINDOWEVENT_MINIMIZED;
        Application::SetPaused(minimised);
        break;
    default: break;
    }
}

Vector2 Window::ToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // Half a unit is added to aim at the middle of the pointed-at unit. In a 200 by 400 window
    // over a 400 by 800 screen, (99, 0) gives the shares 0.4975 and 0.00125, and so the position
    // (199, 799).
    const Vector2 share = (Vector2(x, y) + 0.5f) / Vector2(size);
    return Vector2(share.x, 1 - share.y) * Screen::Size();
}

} // namespace brisklane::engine
