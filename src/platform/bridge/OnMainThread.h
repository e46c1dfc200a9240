#pragma once

#include "core/scheduling/Scheduler.h"

namespace brisklane::platform {

/// Wraps a handler for a caller on another thread: each call runs it at the scheduler's next update, with copies of
/// the arguments. `target` is the scheduler's key.
template <class... Args>
[[nodiscard]] Action<Args...> OnMainThread(const void* target, Action<Args...> handler) {
    return [target, handler = std::move(handler)](Args... args) {
        core::Scheduler::Instance().CallMethodWithDelay(
            target, [handler, args...] { handler(args...); }, 0);
    };
}

} // namespace brisklane::platform
