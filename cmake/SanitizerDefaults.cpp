// What the sanitizers must not report about libraries that we call but that are not instrumented. Every program is
// linked with it, whichever of those libraries it loads.

#ifdef __SANITIZE_ADDRESS__
/// Mesa's software rasteriser loses a buffer of its own when a context is destroyed.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
#endif

#ifdef __SANITIZE_THREAD__
/// These libraries order their own threads with atomics of their own, which cannot be seen: the rasteriser; the sound
/// server's client, which OpenAL starts with its first device, even a loopback one; and the test server's HTTP
/// library. Of the last, only the accesses that its own code makes are ignored, so that a race in one of our handlers,
/// which run on its threads, is still reported.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n"
           "race:libpulse\n"
           "called_from_lib:libcpp-httplib.so\n";
}
#endif
