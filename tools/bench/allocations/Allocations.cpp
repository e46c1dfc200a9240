/*
 * Counts each thread's calls of the global `operator new` by replacing it, and pairs the `malloc`
 * behind it with `free`.
 */
#include "tools/bench/allocations/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocationCount = 0;
}

std::size_t brisklane::tools::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    // `malloc(0)` may return null, which would look like a failure.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    // Going through the form above counts the call once.
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

// Inlining these makes the compiler see `free` meet `new`.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
