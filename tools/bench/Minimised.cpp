// What the game costs while nobody looks: on the real clock and in its own loop, as a player runs it.

#include "desktop/DesktopApplication.h"
#include "engine/app/Application.h"
#include "platform/privacy/PrivacyPrefs.h"
#include "tools/bench/Areas.h"

#include <SDL_events.h>

#include <ctime>
#include <thread>

namespace brisklane::tools {
namespace {

using namespace std::chrono_literals;

void Send(SDL_Event event) {
    SDL_PushEvent(&event);
}

/// Of all the threads of the process.
double CpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

void ProbeMinimised(Bench& bench) {
    desktop::DesktopApplication application(
        {.dataFolder = bench.Options().dataFolder, .servicesUrl = "http://127.0.0.1:1"});
    Log::SetSink([](LogLevel, std::string_view) {});
    platform::PrivacyPrefs::WasPrivacyPopupsShown.Set(true);
    application.LoadScene();

    const std::jthread player([] {
        std::this_thread::sleep_for(3s);
        Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
        std::this_thread::sleep_for(1s);
        const double before = CpuMilliseconds();
        const double waited = MillisecondsOf([] { std::this_thread::sleep_for(3s); });
        ReportToBench(100 * (CpuMilliseconds() - before) / waited);
        Send({.type = SDL_QUIT});
    });
    application.Run();
}

void MeasureMinimised(Bench& bench) {
    bench.ReportPlain("CPU while minimised", bench.RunProbe("minimised", 1).reportedValue, "% of a core", 1);
}

} // namespace brisklane::tools
