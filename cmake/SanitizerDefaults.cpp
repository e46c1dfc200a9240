// What the sanitizers must not report about libraries that we call but that are not instrumented. Every program is
// linked with it, whichever of those libraries it loads.

#ifdef __SANITIZE_ADDRESS__
/// Mesa's software rasteriser loses a buffer of its own when a context is destroyed.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
#endif

#ifdef __SANITIZE_THREAD__
/// The rasteriser is not instrumented, so the atomics that order its own threads cannot be seen.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n";
}
#endif
