/*
 * Keeps a process-wide reference to the active host and provides the usual way to build, run and
 * log one. The reference is weak: once the host's last owner lets go, Instance returns null even
 * if nobody detached it.
 */
#include "host/app/AppHost.h"

#include "base/Global.h"
#include "host/app/CommonAppHostBuilder.h"
#include "host/storage/StorageServicePlugin.h"

#include <fmt/format.h>
#include <unistd.h>

namespace brisklane::host {
namespace {

struct ActiveHost {
    std::weak_ptr<IAppHost> instance;
};

} // namespace

Task<> IAppHostBuilder::BuildAndRunAsync(std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler) {
    return ApplyEngineExceptionLogger(AddAppLifecycleHandler(std::move(appLifecycleHandler)).Build()->RunAsync());
}

// The error is swallowed in the handler and read back from the finished task, so the thread line
// comes first on success and failure alike. Only a faulted task adds an error line.
Task<> ApplyEngineExceptionLogger(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        // Logged below, after the line that every ending gets.
    }
    Log::Info(fmt::format("Thread Id = {}", gettid()));
    if (task.Status() == TaskStatus::Faulted)
        Log::Error(AggregateError({task.Error()}).what());
}

std::shared_ptr<IAppHost> AppHost::Instance() {
    return Global<ActiveHost>().instance.lock();
}

std::shared_ptr<IAppHost> AppHost::RequireInstance() {
    if (auto appHost = Instance())
        return appHost;
    throw InvalidOperationError("No application host is attached.");
}

void AppHost::AttachAppHost(const std::shared_ptr<IAppHost>& appHost) {
    // Attaching the same host again passes, and so does null, which then clears the reference
    // below.
    if (const auto attached = Instance(); attached && appHost && attached != appHost)
        throw InvalidOperationError("Another application host is already active.");
    Global<ActiveHost>().instance = appHost;
}

void AppHost::DetachAppHost(const IAppHost* appHost) {
    if (Instance().get() == appHost)
        Global<ActiveHost>().instance.reset();
    else
        Log::Warning("Failed to detach application host because it is not attached.");
}

std::unique_ptr<IAppHostBuilder> AppHost::CreateDefault() {
    auto builder = std::make_unique<CommonAppHostBuilder>();
    AddStorageService(*builder);
    return builder;
}

} // namespace brisklane::host
