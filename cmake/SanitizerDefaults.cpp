// What the sanitizers must not report about libraries that we call but that are not instrumented. Every program is
// linked with it, whichever of those libraries it loads.

#ifdef __SANITIZE_ADDRESS__
/// The leak check of g++ 12 follows `__tls_get_addr` to find the thread-local blocks of libraries opened at run time,
/// and takes any block that starts 16 bytes into a page for one laid out as the C library did before 2.25, reading
/// its bounds from the 16 bytes in front. The C library now takes those blocks from `malloc`, where such an address is
/// an ordinary one, so now and then the check scans a range read from a heap header and dies ("Tracer caught signal
/// 11"): the rasteriser's compiler library has its block there in some runs. Without the interception nothing is
/// lost, as the blocks are in the heap and reached from the thread's own block like any other allocation.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Mesa's software rasteriser loses a buffer of its own when a context is destroyed.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
#endif

#ifdef __SANITIZE_THREAD__
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

/// Without its lock-order check. The rasteriser destroys a fence's lock while a thread of its own still holds it (see
/// `OnReport` below), and once the memory holds a new fence, the check now and then finds that thread taking a lock that
/// it already holds, and stops the whole program on a failed check of its own ("CHECK failed:
/// sanitizer_deadlock_detector1.cpp") in whatever test draws. Races and misused locks are still reported.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_options() {
    return "detect_deadlocks=0";
}

/// These libraries order their own threads with atomics of their own, which cannot be seen: the rasteriser; OpenAL,
/// whose mixing thread copies what a device's owner last set while closing it, both inside the library; the sound
/// server's client, which OpenAL starts with its first device, even a loopback one; and the test server's HTTP
/// library. Of the last, only what its own code does is ignored, its locks included, so that a race in one of our
/// handlers, which run on its threads, is still reported; the server hands connections to those threads itself.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n"
           "race:libopenal.so\n"
           "race:libpulse\n"
           "called_from_lib:libcpp-httplib.so\n";
}

// The sanitizer's own interface for reading a report.
extern "C" int __tsan_get_report_data(void* report, const char** description, int* count, int* stackCount,
                                      int* accessCount, int* locationCount, int* mutexCount, int* threadCount,
                                      int* uniqueThreadCount, void** sleepTrace, std::uintptr_t traceSize);
extern "C" int __tsan_get_report_stack(void* report, std::uintptr_t index, void** trace, std::uintptr_t traceSize);

namespace {

/// Whether the first caller in the report's stack outside the sanitizer is the rasteriser. Not being instrumented, the
/// rasteriser shows in a stack only where it calls a function that the sanitizer intercepts, and being stripped, it
/// shows there without names; so the library that holds the address is all there is to go by.
bool IsCalledByRasteriser(void* report, std::uintptr_t stack) {
    std::array<void*, 16> trace{};
    __tsan_get_report_stack(report, stack, trace.data(), trace.size());
    for (void* const address : trace) {
        Dl_info info{};
        if (!address || dladdr(address, &info) == 0 || !info.dli_fname)
            return false;
        const std::string_view library(info.dli_fname);
        if (library.find("/libtsan.so") == std::string_view::npos)
            return library.ends_with("/swrast_dri.so");
    }
    return false;
}

} // namespace

namespace __tsan {

struct ReportDesc;

/// The rasteriser reports, now and then, that a fence of its own is destroyed while locked. That is its own fault and
/// not a false report: a thread of its own signals a fence by counting under the fence's lock, and the thread that
/// draws takes a count that it reads without the lock for the fence's end and frees it, a few instructions before the
/// signalling thread lets go. A suppression could only name the whole library, which would hide every kind of lock
/// misuse with any frame in it, so this keeps quiet only a lock that the rasteriser's own code both held and destroyed.
/// A lock of ours destroyed while held is still reported, wherever it is.
[[gnu::visibility("default")]] bool OnReport(const ReportDesc* report, bool suppressed) {
    if (suppressed)
        return true;
    void* const data = const_cast<ReportDesc*>(report);
    const char* description = nullptr;
    int count = 0, stacks = 0, accesses = 0, locations = 0, mutexes = 0, threads = 0, uniqueThreads = 0;
    std::array<void*, 1> sleep{};
    __tsan_get_report_data(data, &description, &count, &stacks, &accesses, &locations, &mutexes, &threads,
                           &uniqueThreads, sleep.data(), sleep.size());
    // The first stack is where the lock was destroyed, the second where it was last taken.
    return description && std::strcmp(description, "locked-mutex-destroy") == 0 && stacks == 2 &&
           IsCalledByRasteriser(data, 0) && IsCalledByRasteriser(data, 1);
}

} // namespace __tsan
#endif
