#pragma once

#include "engine/render/Display.h"

struct SDL_Window;
union SDL_Event;

namespace brisklane::engine {

/// The system's window with its GL context. It passes what happens to it on to `Input`, `Screen` and `Application`.
class Window {
public:
    explicit Window(const DisplayOptions& options);
    Window(const Window&) = delete;
    ~Window() { Close(); }

    void PumpEvents();
    /// Has `Present` wait for the display, unless that would hold the frame rate down.
    void SyncToDisplay(int targetFrameRate);
    void Present();
    void Resize(int width, int height);

    [[nodiscard]] bool IsMinimised() const { return minimised; }

private:
    void StartVideo();
    void Open(DisplayOptions options);
    void Close();
    void ReportSize();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    [[nodiscard]] Vector2 ToScreen(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen;
    bool videoStarted = false;
    bool minimised = false;
    /// The frame rate that the swap interval was chosen for.
    int syncedFrameRate = 0;
};

} // namespace brisklane::engine
