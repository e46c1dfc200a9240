#pragma once

#include "base/Task.h"

namespace brisklane::platform::TaskExtensions {

/// Succeeds after the time, or as soon as the token is cancelled.
Task<> DelayWithoutException(int millisecondsTimeout, CancellationToken cancellationToken = {});

/// Looks at the engine's reachability at once and then every second.
Task<> WaitForInternetReachableAsync(CancellationToken cancellationToken = {});

/// Logs and raises `NullReferenceError` on any thread but the main one, which alone has a queue to post to.
void RequireSynchronizationContext();

/// Calls `action` with copies of the arguments later on the main thread, outside the code that asked. Main thread only.
template <class... Parameters, class... Args>
void PostToOnEngineThread(Action<Parameters...> action, Args... args) {
    if (!action)
        return;
    RequireSynchronizationContext();
    MainThread::Post([action = std::move(action), ... args = std::move(args)] { action(args...); });
}

} // namespace brisklane::platform::TaskExtensions
