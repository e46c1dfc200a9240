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
    // Not sooner: a drawing that samples what the update has drawn into, the garments' masks, would wait behind it.
    FrameLoop::On(FramePhase::Tweens).Subscribe(this, &Display::DrawAhead);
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
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());
    for (Texel& texel : picture.texels)
        texel.a = 255;
    return picture;
}

void Display::SaveScreenshot(const std::filesystem::path& file) {
    ReplaceFile(file, Screenshot().EncodePng());
}

void Display::DrawAhead() {
    if (drawingEnabled)
        Global<SceneRenderer>().DrawAhead();
}

void Display::DrawFrame() {
    if (!drawingEnabled)
        return;
    Texture::SendOnePrefetched();
    Global<SceneRenderer>().Draw();
    window->Present();
}

} // namespace brisklane::engine
