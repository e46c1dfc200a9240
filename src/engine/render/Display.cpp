#include "engine/render/Display.h"

#include "base/Files.h"
#include "base/Global.h"
#include "engine/app/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"

#include <GLES3/gl3.h>

#include <thread>

namespace brisklane::engine {
namespace {

/// How often a minimised game looks for events and signals. SDL's own wait may poll a thousand times a second.
constexpr std::chrono::milliseconds IdlePeriod{100};

struct CurrentDisplay {
    Handle<Display> display;
};

} // namespace

Display::Display(const DisplayOptions& options) {
    if (Current())
        throw InvalidOperationError("There is a display already.");
    window = std::make_unique<Window>(options);
    Global<CurrentDisplay>().display = this;
    FrameLoop::On(FramePhase::Render).Subscribe(this, &Display::DrawFrame);
}

Display::~Display() = default;

Display* Display::Current() {
    return Global<CurrentDisplay>().display;
}

void Display::Run(Runtime& runtime) {
    using SteadyClock = std::chrono::steady_clock;
    auto due = SteadyClock::now();
    for (;;) {
        window->PumpEvents();
        if (Application::IsQuitRequested())
            return;
        if (window->IsMinimised()) {
            std::this_thread::sleep_for(IdlePeriod);
            runtime.Idle();
            continue;
        }
        window->SyncToDisplay(Application::TargetFrameRate());
        runtime.Step();

        // Time that a slow frame has lost is not made up for by hurrying.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / Application::TargetFrameRate(),
                       SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

void Display::WaitUntilDrawn() {
    glFinish();
}

void Display::Resize(int width, int height) {
    window->Resize(width, height);
}

Picture Display::Screenshot() {
    Global<SceneRenderer>().Draw();
    Picture picture(Screen::Width(), Screen::Height());

    // Read directly, a software rasteriser gives each pixel's first sample. Resolving needs the screen's own format.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const GpuObject resolved(GpuObject::Kind::Texture);
    const GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    glBindTexture(GL_TEXTURE_2D, resolved.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, picture.width, picture.height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved.Name(), 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());
    for (Texel& texel : picture.texels)
        texel.a = 255;
    return picture;
}

void Display::SaveScreenshot(const std::filesystem::path& file) {
    ReplaceFile(file, Screenshot().EncodePng());
}

void Display::DrawFrame() {
    if (!drawingEnabled)
        return;
    Global<SceneRenderer>().Draw();
    window->Present();
}

} // namespace brisklane::engine
