/*
 * Takes measurements by launching programs: a child process sends one number over a socket, and
 * the medians of time, peak memory and that number over several launches are the result. Bench
 * sets figures against baselines taken the same way, so limits can apply to a ratio instead of a
 * raw time. Baselines are measured on first use and kept until BeginArea drops them. Figures over
 * their limit are counted in missedLimits.
 */
#include "tools/bench/Bench.h"

#include "base/Guid.h"
#include "base/Text.h"

#include <fmt/ranges.h>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace brisklane::tools {
namespace {

std::filesystem::path OwnProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// Not from the exit status's usage, which can be that of the parent before the launch.
double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    // Reached when the process or its entry is gone, so 0 means unknown.
    return 0;
}

ProbeResult Launch(std::string program, std::vector<std::string> arguments) {
    std::array<int, 2> ends{};
    // One socket serves as both input and output of the child. Close-on-exec keeps the original
    // ends out of it; only the copies made by dup2 survive, so the child can see its input end
    // when the parent closes its side.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw IoError("A probe cannot be connected.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);

    ProbeResult result;
    pid_t process = 0;
    std::array<char, 64> line{};
    // The clock covers the launch up to the first bytes that the child sends.
    result.millisecondsSinceLaunch = MillisecondsOf([&] {
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn(&process, program.c_str(), &actions, nullptr, argv.data(), environ);
        // Without this the parent would hold the child's end open, and the read would hang if the
        // child died without a word.
        close(ends[1]);
        // One byte is left free so that the text stays terminated by a zero.
        if (read(ends[0], line.data(), line.size() - 1) <= 0)
            line = {};
    });
    posix_spawn_file_actions_destroy(&actions);
    // The peak is gone from /proc once a process has exited, so it is read before the socket
    // closes, which can be the child's cue to end.
    result.peakMegabytes = PeakMegabytes(process);
    close(ends[0]);
    // An id of 0 would make waitpid wait for some other child of the process group.
    if (process > 0)
        waitpid(process, nullptr, 0);

    const auto reported = ParseNumber<double>(line.data());
    if (!reported)
        throw Error(fmt::format("\"{} {}\" reported nothing.", program, fmt::join(arguments, " ")));
    result.reportedValue = *reported;
    return result;
}

ProbeResult MedianOfLaunches(int runs, const std::filesystem::path& program,
                             const std::vector<std::string>& arguments) {
    Samples time;
    Samples memory;
    Samples reported;
    for (int run = 0; run < runs; ++run) {
        const ProbeResult result = Launch(program, arguments);
        time.Add(result.millisecondsSinceLaunch);
        memory.Add(result.peakMegabytes);
        reported.Add(result.reportedValue);
    }
    // Each median is taken on its own, so the three can stem from different launches.
    return {time.Median(), memory.Median(), reported.Median()};
}

} // namespace

Bench::Bench(BenchSettings settings)
    : settings(settings),
      dataFolder(std::filesystem::temp_directory_path() / ("brisklane-bench-" + Guid::New().ToString())) {}

Bench::~Bench() {
    // Errors are swallowed here, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

Baseline Bench::ReferenceFrame() {
    if (!referenceFrame)
        referenceFrame = RunBaseline("frame", 1).reportedValue;
    return {"reference frame", *referenceFrame, "ms"};
}

Baseline Bench::EmptyWindowTime() {
    return {"empty window", EmptyWindow().millisecondsSinceLaunch, "ms"};
}

Baseline Bench::EmptyWindowMemory() {
    return {"empty window", EmptyWindow().peakMegabytes, "MB"};
}

const ProbeResult& Bench::EmptyWindow() {
    // One set of five launches serves both the time and the memory baseline.
    if (!emptyWindow)
        emptyWindow = RunBaseline("window", 5);
    return *emptyWindow;
}

void Bench::Report(std::string_view figure, double value, const Baseline& baseline, std::optional<double> limit) {
    // A value of 6 against a baseline of 4 gives 1.5; with a limit of 1.2 it is printed as over
    // and counted as missed.
    const double ratio = value / baseline.value;
    fmt::print("  {:<48} {:>9.3f} {} = {:.2f} x {} ({:.2f} {}){}\n", figure, value, baseline.unit, ratio, baseline.name,
               baseline.value, baseline.unit, Verdict(ratio, limit));
}

void Bench::ReportPlain(std::string_view figure, double value, std::string_view unit, std::optional<double> limit) {
    fmt::print("  {:<48} {:>9.6g} {}{}\n", figure, value, unit, Verdict(value, limit));
}

std::string Bench::Verdict(double value, std::optional<double> limit) {
    if (!limit)
        return "";
    // Adds 1 for a miss; a value equal to the limit is still within it.
    missedLimits += value > *limit;
    return fmt::format(", {} {:.3g}", value > *limit ? "OVER the limit of" : "within", *limit);
}

ProbeResult Bench::RunProbe(std::string_view name, int runs) const {
    return MedianOfLaunches(runs, OwnProgram(),
                            {fmt::format("--probe={}", name),
                             fmt::format("--size={}x{}", settings.width, settings.height),
                             fmt::format("--level={}", settings.level)});
}

ProbeResult Bench::RunBaseline(std::string_view what, int runs) const {
    // The baseline program is expected in the same folder as this one.
    return MedianOfLaunches(runs, OwnProgram().replace_filename("brisklane-baseline"),
                            {std::string(what), fmt::format("{}x{}", settings.width, settings.height)});
}

RuntimeOptions Bench::Options() const {
    return {.dataFolder = dataFolder, .virtualClock = true, .seed = 1};
}

void Bench::BeginArea(std::string_view name) {
    fmt::print("{}\n", name);
    // Makes each area measure its baselines anew and start with no data left by the previous one.
    referenceFrame.reset();
    emptyWindow.reset();
    std::filesystem::remove_all(dataFolder);
}

} // namespace brisklane::tools
