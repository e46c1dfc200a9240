/*
 * Times the JSON reader against nlohmann-json and against its own speed at a smaller size, then
 * counts the heap allocations of a service lookup and of a scene update. The JSON times are the
 * fastest of five runs. The allocation counts come from a single call, made after an uncounted one
 * has done the work of a first use.
 */
#include "core/json/JsonConvert.h"
#include "core/scheduling/Scheduler.h"
#include "core/services/Services.h"
#include "core/storage/StatisticsManager.h"
#include "engine/scene/Scene.h"
#include "tools/bench/Areas.h"

#include <nlohmann/json.hpp>

namespace brisklane::tools {
namespace {

/// An object of many members, as a large reply or map is.
std::string MakeDocument(size_t bytes) {
    std::string json = "{";
    for (int i = 0; json.size() < bytes; ++i)
        json += fmt::format(
            R"("item{0}":{{"id":{0},"name":"Shirt \"{0}\"","price":{0}.25,"sizes":[36,38,40],"folded":true}},)", i);
    // Every member ends in a comma, so the last one is overwritten with the closing brace. That
    // needs at least one member, and so a `bytes` above 1.
    json.back() = '}';
    return json;
}

template <class F>
double FastestMilliseconds(F work) {
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        // The minimum, because other load on the machine can only lengthen a run.
        fastest = std::min(fastest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

void MeasureJson(Bench& bench) {
    const auto read = [](const std::string& json) {
        return FastestMilliseconds([&] { static_cast<void>(core::Json::Deserialize<core::JsonAny>(json).value()); });
    };
    const std::string document = MakeDocument(1 << 20);
    const double ours = read(document);
    // Like the reader above, this is timed with the destruction of the parsed tree, which dies
    // inside the lambda.
    const double library = FastestMilliseconds([&] { const auto parsed = nlohmann::json::parse(document); });
    bench.Report("reading 1 MB of JSON", ours, {"nlohmann-json", library, "ms"}, 1);
    // Both are far larger than the processor's caches, so the ratio shows the algorithm and not the memory.
    const double large = read(MakeDocument(8 << 20));
    // A linear reader comes out at a ratio of about 1. A quadratic one would take 16 times as long
    // for 4 times the input, a ratio of 4, and miss the limit of 2.
    bench.Report("reading 32 MB of JSON", read(MakeDocument(32 << 20)), {"4 times 8 MB", 4 * large, "ms"}, 2);
}

void MeasureAllocations(Bench& bench) {
    const Runtime runtime(bench.Options());
    core::Services::CreateServiceSingleton<core::IStatisticsManager, core::StatisticsManager>();
    const auto lookUp = [] {
        static_cast<void>(core::Services::GetService<core::IStatisticsManager>());
        static_cast<void>(core::Services::StatisticsManager());
    };
    // Creates and caches whatever the first lookup needs, so that the counted call shows only the
    // repeated cost.
    lookUp();
    bench.ReportPlain("a cached singleton lookup", static_cast<double>(CountAllocations(lookUp)), "allocations", 0);

    for (int task = 0; task < 100; ++task)
        core::Scheduler::Instance().CallMethodWithDelay(
            &bench, [] {}, 60);
    Scene::Current().RunStarts();
    const auto update = [] { Scene::Current().RunUpdate(); };
    // Uncounted, so that what the first update sets up does not show in the figure.
    update();
    bench.ReportPlain("a scheduler frame of 100 waiting tasks", static_cast<double>(CountAllocations(update)),
                      "allocations", 0);
}

} // namespace

void MeasureCore(Bench& bench) {
    MeasureJson(bench);
    MeasureAllocations(bench);
}

} // namespace brisklane::tools
