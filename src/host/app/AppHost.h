#pragma once

#include "host/app/AppLifecycleDispatcher.h"
#include "host/ioc/Ioc.h"

namespace brisklane::host {

class IAppHostBuilder;
class IStorageService;

/// The root object of a game that is built on the host framework. Main thread only.
class IAppHost {
public:
    virtual ~IAppHost() = default;

    [[nodiscard]] virtual IServiceContainer& ServiceContainer() const = 0;
    [[nodiscard]] virtual IEventAggregator& EventAggregator() const = 0;
    [[nodiscard]] virtual IAppLifecycleDispatcher& AppLifecycleDispatcher() const = 0;
    /// Raises `InvalidOperationError` until a storage plug-in has been configured.
    [[nodiscard]] virtual IStorageService& StorageService() = 0;
    /// Attaches the host, starts its plug-ins layer by layer and launches. The task fails with the first error.
    virtual Task<> RunAsync() = 0;
};

/// All plug-ins of a layer are configured before the first of them runs, and have run before the next layer starts.
class IAppHostPlugin {
public:
    virtual ~IAppHostPlugin() = default;

    [[nodiscard]] virtual AppHostLayer Layer() const = 0;
    /// Called when the plug-in is added to the builder.
    virtual void Setup(IAppHostBuilder& appHostBuilder) = 0;
    virtual Task<> ConfigureAsync(IAppHost& appHost) = 0;
    virtual Task<> RunAsync(IAppHost& appHost) = 0;
};

class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;

    [[nodiscard]] virtual IServiceContainer& ServiceContainer() = 0;
    /// Refused once anything is registered in the current one. Null goes back to a default one.
    virtual IAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> serviceContainer) = 0;
    /// These two ignore null.
    virtual IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler) = 0;
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> appHostPlugin) = 0;
    /// Raises `KeyNotFoundError` for a class that was not added.
    [[nodiscard]] virtual std::shared_ptr<IAppHostPlugin> GetPlugin(const Type& pluginType) const = 0;
    /// The host shares the builder's container, which takes only one host.
    [[nodiscard]] virtual std::shared_ptr<IAppHost> Build() = 0;

    template <std::derived_from<IAppHostPlugin> T>
    [[nodiscard]] std::shared_ptr<T> GetPlugin() const {
        return std::static_pointer_cast<T>(GetPlugin(TypeOf<T>()));
    }

    /// Builds the host, runs it and logs how that ended; the task itself does not fail.
    Task<> BuildAndRunAsync(std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler = nullptr);
};

/// Logs the end of a task and its error, if any. The returned task does not fail.
Task<> ApplyEngineExceptionLogger(Task<> task);

/// The process's one active host, which it does not own.
namespace AppHost {

[[nodiscard]] std::shared_ptr<IAppHost> Instance();
/// As `Instance`, but raises `InvalidOperationError` when no host is attached.
[[nodiscard]] std::shared_ptr<IAppHost> RequireInstance();
/// Raises `InvalidOperationError` while another host is attached. Null detaches any.
void AttachAppHost(const std::shared_ptr<IAppHost>& appHost);
void DetachAppHost(const IAppHost* appHost);
/// A builder that has the storage plug-in.
[[nodiscard]] std::unique_ptr<IAppHostBuilder> CreateDefault();

} // namespace AppHost
} // namespace brisklane::host
