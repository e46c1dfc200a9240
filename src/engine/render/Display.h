#pragma once

#include "base/Lifetime.h"
#include "engine/render/Picture.h"

#include <filesystem>
#include <memory>

namespace brisklane::engine {

class Runtime;
class Window;

/// There is no display, or none with OpenGL ES 3.0. The message is meant for the player.
struct DisplayError : Error {
    using Error::Error;
};

struct DisplayOptions {
    /// In the desktop's units, of which a dense display has several pixels each. A window that would not fit on the
    /// desktop is scaled down.
    int width = 540;
    int height = 960;
    /// The same drawing, with no window and no input.
    bool offscreen = false;
};

/// The window and its graphics device. While it exists each frame ends by drawing the cameras and the overlays. Make it
/// with `runtime.Attach<Display>(options)`.
class Display final : public Trackable {
public:
    /// Raises `DisplayError`.
    explicit Display(const DisplayOptions& options = {});
    ~Display() override;

    /// Null when there is none.
    [[nodiscard]] static Display* Current();

    /// Steps the runtime at the target frame rate with the window's input, until the application quits or the window is
    /// closed. While the window is minimised the application is paused and sleeps.
    void Run(Runtime& runtime);

    /// While it is off, frames are not drawn. Blits, read-backs and screenshots still work.
    void SetDrawingEnabled(bool enabled) { drawingEnabled = enabled; }
    /// Blocks until the device has done all that it was given, for measurements.
    void WaitUntilDrawn();
    void Resize(int width, int height);

    /// Draws the scene as it stands and reads it back.
    [[nodiscard]] Picture Screenshot();
    /// Writes a PNG file, making its folder if need be.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    void DrawAhead();
    void DrawFrame();

    std::unique_ptr<Window> window;
    bool drawingEnabled = true;
};

} // namespace brisklane::engine
