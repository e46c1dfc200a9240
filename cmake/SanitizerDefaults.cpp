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
/// These libraries order their own threads with atomics of their own, which cannot be seen: the rasteriser; the sound
/// server's client, which OpenAL starts with its first device, even a loopback one; and the test server's HTTP
/// library. Of the last, only what its own code does is ignored, its locks included, so that a race in one of our
/// handlers, which run on its threads, is still reported; the server hands connections to those threads itself.
///
/// The rasteriser also reports, now and then, that a fence of its own is destroyed while locked, both the fence and the
/// lock being internal to it. That is its own fault and not a false report: a thread of its own signals a fence by
/// counting under the fence's lock, and the thread that draws takes a count that it reads without the lock for the
/// fence's end and frees it, a few instructions before the signalling thread lets go. No lock of ours is involved, and
/// a lock of ours destroyed while held is still reported.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n"
           "mutex:swrast_dri.so\n"
           "race:libpulse\n"
           "called_from_lib:libcpp-httplib.so\n";
}
#endif
