// What the engine costs before the game adds anything.

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "tools/bench/Areas.h"

namespace brisklane::tools {
namespace {

constexpr int Frames = 200;

/// A lit model and steam, each about as large as in the game.
void AddProps() {
    auto& model = SceneObject::Create("Model").AddComponent<MeshRenderer>();
    model.mesh = Resources::Require<Mesh>("Models/Irons/Default");
    model.GetTransform().SetPositionAndRotation({0, 0, 4}, FromEuler({-70, 0, 0}));

    // Made with the model's transform as its parent, so that the steam goes where the model is
    // placed.
    auto& steam = SceneObject::Create("Steam", &model.GetTransform()).AddComponent<ParticleSystem>();
    steam.rate = 30;
    steam.size = {0.2f, 0.4f};
}

} // namespace

// Runs in a fresh process, started by `RunProbe("first-frame")`. Waiting for the drawing before
// the report puts the whole frame into the launch time.
void ProbeFirstFrame(Bench& bench) {
    Runtime runtime(bench.Options());
    auto& display = runtime.Attach<Display>(bench.Window());
    SceneObject::Create("Camera").AddComponent<Camera>();
    AddProps();
    runtime.Step();
    display.WaitUntilDrawn();
    ReportToBench();
}

void MeasureRendering(Bench& bench) {
    // Comes before this process makes its own runtime and display, which would otherwise compete
    // with the probes.
    const ProbeResult start = bench.RunProbe("first-frame");
    bench.Report("launch to a first frame with a model and steam", start.millisecondsSinceLaunch,
                 bench.EmptyWindowTime());
    bench.Report("peak memory by then", start.peakMegabytes, bench.EmptyWindowMemory());

    Runtime runtime(bench.Options());
    auto& display = runtime.Attach<Display>(bench.Window());
    const auto frame = [&] {
        runtime.Step();
        display.WaitUntilDrawn();
    };
    SceneObject::Create("Camera").AddComponent<Camera>();
    // Has to be measured before `AddProps`, as the props stay in the scene for everything after
    // it.
    bench.Report("empty frame", TimeRuns(Frames, frame).Median(), bench.ReferenceFrame());
    AddProps();
    bench.Report("frame with a model and steam", TimeRuns(Frames, frame).Median(), bench.ReferenceFrame());
    // Counts a single frame, after the 21 warm-up and 200 timed ones above have let the buffers
    // grow to their size.
    bench.ReportPlain("heap allocations in that frame", static_cast<double>(CountAllocations(frame)), "", 0);

    RenderTexture mask(512, 512);
    const auto material = Resources::Require<Material>("Materials/Unlit");
    // Large enough for the whole mask and shared by both areas, so that no allocation is timed.
    std::vector<Texel> texels(mask.Bounds().Area());
    for (const PixelRect area : {PixelRect{100, 100, 192, 192}, mask.Bounds()}) {
        const Samples stamps = TimeRuns(Frames, [&] {
            // The mask cannot be read while it is drawn to, so its content is first copied to a
            // temporary texture and then drawn back from there through the material.
            const auto previous = RenderTexture::Temporary(mask.Width(), mask.Height());
            Blit(mask, *previous, area);
            Blit(*previous, mask, *material, area);
            // Reading back needs the finished result, so the time includes the drawing and not
            // just the queueing of it.
            mask.Read(area, texels);
        });
        bench.Report(fmt::format("copy, blit and read back {}x{} texels", area.width, area.height), stamps.Median(),
                     bench.ReferenceFrame());
    }
}

} // namespace brisklane::tools
