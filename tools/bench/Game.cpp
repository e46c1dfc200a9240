// The whole game, played by the pilot.

#include "base/Text.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/data/PlayerDataService.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelBootstrap.h"
#include "game/flow/LevelService.h"
#include "game/hub/ServicesHub.h"
#include "platform/privacy/PrivacyPrefs.h"
#include "tools/bench/Areas.h"
#include "tools/pilot/Pilot.h"

#include <malloc.h>

namespace brisklane::tools {
namespace {

using namespace game;

/// The game as a returning player starts it, with no server to answer.
struct Session {
    explicit Session(const Bench& bench)
        : application({.dataFolder = bench.Options().dataFolder,
                       .width = bench.Settings().width,
                       .height = bench.Settings().height,
                       .servicesUrl = "http://127.0.0.1:1",
                       .headless = true,
                       .seed = 1}) {
        // Exceptions go to stderr because a probe's stdout carries the figure that `ReportToBench`
        // prints. Other messages are dropped.
        Log::SetSink([](LogLevel level, std::string_view message) {
            if (level == LogLevel::Exception)
                fmt::print(stderr, "{}\n", message);
        });
        // Set before the scene loads, so that the scene's objects already find it set when they
        // start.
        platform::PrivacyPrefs::WasPrivacyPopupsShown.Set(true);
        application.LoadScene();
    }

    desktop::DesktopApplication application;
};

bool IsIn(GameStateType state) {
    return GameController::Instance().CurrentGameState() == state;
}

/// A player looks at the menu for a moment before tapping, and the game prepares the level meanwhile.
constexpr int FramesInMenu = 60;

// Leaves the game in the menu with level `index` selected and the frames so far drawn. It can be
// called again in a running session, as `MeasureLevel` does after a won level.
void GoToLevel(Pilot& pilot, Display& display, int index) {
    pilot.ReachMenu();
    // Stored before the reset, so that the reset already sees the new index.
    ServicesHub::Instance().PlayerDataService().SetModuleIndex(index);
    LevelBootstrap::Instance().ResetGameElements();
    // Each drawn, as showing it would; undrawn frames would pile up for the first measured one.
    for (int frame = 0; frame < FramesInMenu; ++frame) {
        pilot.Step();
        display.WaitUntilDrawn();
    }
}

/// Times the frames alone, without the pilot's thinking between them.
class FrameMeter final : public Trackable {
public:
    // The meter keeps a reference to the display and is called by the pilot, so it is declared
    // after both and goes before them.
    FrameMeter(Pilot& pilot, Display& display) : display(display) {
        pilot.OnBeforeFrame.Subscribe(this, &FrameMeter::Begin);
        pilot.OnFrame.Subscribe(this, &FrameMeter::End);
    }

    Samples all;
    Samples ironing;
    Samples ironingAllocations;

private:
    void Begin() {
        // Only the virtual clock makes a frame wait for the workers.
        BackgroundWork::WaitForAll();
        allocationsBefore = AllocationCount();
        // Taken last, so that neither the wait for the workers nor the reading of the counter is
        // part of the frame.
        start = std::chrono::steady_clock::now();
    }

    void End() {
        // Makes the time include the drawing and not just the issuing of it.
        display.WaitUntilDrawn();
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Read before the samples are added, since their vectors grow on the heap and would count
        // against the frame. The counter belongs to this thread, so allocations of the workers are
        // not in it.
        const size_t allocations = AllocationCount() - allocationsBefore;
        all.Add(milliseconds);
        // Judged after the frame, by the state it ended in. If no frame qualifies, the samples
        // stay empty and `Median` throws instead of giving a figure.
        if (IsIn(GameStateType::Ironing) && Input::IsPointerHeld()) {
            ironing.Add(milliseconds);
            ironingAllocations.Add(static_cast<double>(allocations));
        }
    }

    Display& display;
    std::chrono::steady_clock::time_point start;
    size_t allocationsBefore = 0;
};

void MeasureStart(Bench& bench) {
    // The probes run in processes of their own and before this one opens a session, so their
    // launch time and peak memory hold nothing of it.
    bench.Report("launch to the splash's first frame", bench.RunProbe("splash").millisecondsSinceLaunch,
                 bench.EmptyWindowTime(), 2);
    bench.Report("peak memory over a level", bench.RunProbe("level", 1).peakMegabytes, bench.EmptyWindowMemory(), 1.8);

    Session session(bench);
    // Being in the menu state is not enough: the object hit at the screen's centre must be the
    // launch area itself, so anything lying over it counts as not ready.
    const auto takesTap = [] {
        const SceneObject* hit = EventSystem::Raycast(Screen::Size() / 2.0f);
        return IsIn(GameStateType::Menu) && hit && hit->Name() == "LaunchArea";
    };
    int frames = 0;
    // The first step is the splash's frame and is not counted. A menu that never gets ready ends
    // the loop at 600, which is reported and is far over the limit of 30.
    for (session.application.Step(); !takesTap() && frames < 600; ++frames)
        session.application.Step();
    bench.ReportPlain("from there to a menu that takes a tap", frames, "frames", 30);
}

void MeasureLevel(Bench& bench) {
    // The first call does the measuring, so it is made before this process opens a session that
    // would compete with it.
    const Baseline referenceFrame = bench.ReferenceFrame();
    Session session(bench);
    Display& display = session.application.GetDisplay();
    Pilot pilot(session.application, {.drawsEveryFrame = true});
    GoToLevel(pilot, display, bench.Settings().level);
    {
        // The scope ends this meter before the undrawn part below, whose frames would otherwise be
        // added to it.
        const FrameMeter meter(pilot, display);
        pilot.WinLevels(1);
        bench.Report("frame while ironing, median", meter.ironing.Median(), referenceFrame, 1.3);
        // With 1000 samples the index is 0.99 * 999 + 0.5, cut to 989, so the ten slowest frames
        // lie above the figure.
        bench.Report("frame while ironing, 99th percentile", meter.ironing.Percentile(0.99), referenceFrame, 2.5);
        bench.Report("worst frame of a level", meter.all.Percentile(1), referenceFrame, 6);
    }

    // Without a brush, nothing reaches the graphics device.
    display.SetDrawingEnabled(false);
    GoToLevel(pilot, display, bench.Settings().level);
    // The garment's colliders can be turned off only once the level is active and ironing has
    // begun.
    pilot.PlayUntil([] { return IsIn(GameStateType::Ironing); }, "start ironing");
    for (Collider* collider : ServicesHub::Instance()
                                  .LevelService()
                                  .ActiveLevel()
                                  ->GetCurrentWearDef()
                                  .WearObject()
                                  .GetComponents<Collider>())
        collider->SetEnabled(false);
    // A new meter, made after the colliders are off, so that it holds no frame from the way here.
    const FrameMeter meter(pilot, display);
    // The record counts from the pilot's start, so the end is set relative to the frames already
    // played.
    const std::int64_t end = pilot.Record().frames + 300;
    pilot.PlayUntil([&] { return pilot.Record().frames >= end; }, "iron");
    bench.Report("update work in an ironing frame, without GL", meter.ironing.Median(), referenceFrame, 0.1);
    bench.ReportPlain("heap allocations in it", meter.ironingAllocations.Median(), "", 0);
}

} // namespace

// `ReportToBench` blocks until the bench answers, so the session is still open while the process
// is measured.
void ProbeSplash(Bench& bench) {
    Session session(bench);
    session.application.Step();
    session.application.GetDisplay().WaitUntilDrawn();
    ReportToBench();
}

void ProbeLevel(Bench& bench) {
    Session session(bench);
    // Declared after the session, which both the pilot and the lambda below refer to, so that it
    // is destroyed first.
    Pilot pilot(session.application, {.drawsEveryFrame = true});
    // As showing each frame would; undrawn frames pile up in the driver otherwise.
    pilot.OnFrame.Subscribe([&] { session.application.GetDisplay().WaitUntilDrawn(); });
    GoToLevel(pilot, session.application.GetDisplay(), bench.Settings().level);
    pilot.WinLevels(1);
    ReportToBench();
}

void MeasureGame(Bench& bench) {
    MeasureStart(bench);
    MeasureLevel(bench);
}

void MeasureGrowth(Bench& bench) {
    Session session(bench);
    Pilot pilot(session.application);
    // The 600 steps after the last win give objects and tasks that are on their way out time to go
    // before the count.
    const auto playRound = [&] {
        pilot.WinLevels(30);
        pilot.Step(600);
        // `uordblks` is what is in use in malloc's arenas and `hblkhd` what it mapped separately
        // for large blocks. Freed memory that malloc keeps in its arenas is not included.
        return std::pair(static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20),
                         static_cast<double>(Scene::Current().ObjectCount()));
    };
    // The first round fills the caches, and so serves as the baseline. The second should then add
    // next to nothing: after 100 MB, up to 102 MB passes.
    const auto [megabytesBefore, objectsBefore] = playRound();
    const auto [megabytes, objects] = playRound();
    bench.Report("heap with textures, after level 60", megabytes, {"after level 30", megabytesBefore, "MB"}, 1.02);
    bench.Report("scene objects after level 60", objects, {"after level 30", objectsBefore, ""}, 1.02);
}

} // namespace brisklane::tools
