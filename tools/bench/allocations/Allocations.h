#pragma once

#include <cstddef>

namespace brisklane::tools {

/// How often the calling thread has called `operator new`. Linking this replaces the operator for the whole program.
[[nodiscard]] std::size_t AllocationCount();

template <class F>
[[nodiscard]] std::size_t CountAllocations(F&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

} // namespace brisklane::tools
