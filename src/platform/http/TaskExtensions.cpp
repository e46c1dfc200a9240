/*
 * Offers waits that end on time, on cancellation or on regained connectivity, and a guard for code
 * that needs the main thread.
 */
#include "platform/http/TaskExtensions.h"

#include "base/Log.h"
#include "engine/app/Application.h"

namespace brisklane::platform {

Task<> TaskExtensions::DelayWithoutException(int millisecondsTimeout, CancellationToken cancellationToken) {
    try {
        // Cancellation arrives here as an Error; swallowing it makes an early end look like a
        // normal one.
        co_await Delay(millisecondsTimeout, std::move(cancellationToken));
    } catch (const Error&) {
        co_return;
    }
}

Task<> TaskExtensions::WaitForInternetReachableAsync(CancellationToken cancellationToken) {
    while (Application::InternetReachability() == NetworkReachability::NotReachable)
        co_await Delay(1000, cancellationToken);
}

void TaskExtensions::RequireSynchronizationContext() {
    if (MainThread::IsCurrent())
        return;
    constexpr auto Message = "Current SynchronizationContext is null.";
    Log::Error(Message);
    // Throwing keeps PostToOnEngineThread from reaching its Post.
    throw NullReferenceError(Message);
}

} // namespace brisklane::platform
