#pragma once

#include "core/container/IServiceContainer.h"

namespace brisklane::core {

class ServiceProviderEngine;

enum class ServiceContainerMode { RuntimeMultiThread };

struct ServiceContainerOptions {
    ServiceContainerMode mode = ServiceContainerMode::RuntimeMultiThread;
    /// Disposable transients are disposed with the scope that made them.
    bool captureDisposableTransientServices = false;
    /// A constructor may be chosen although some of its parameters have no service; those receive null.
    bool allowToInjectDefaults = false;
    /// Debug builds check each descriptor as it is added and the type of each service as it is handed out.
    bool validateInDebugBuilds = false;
};

/// The service container. Destroying it disposes it.
class ServiceContainer final : public IServiceContainer {
public:
    explicit ServiceContainer(const ServiceContainerOptions& options = {});
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;
    ~ServiceContainer() override;

    using IServiceProvider::GetService;
    using IServiceProvider::GetServices;

    [[nodiscard]] int Count() const override;
    void AddService(const ServiceDescriptor& descriptor) override;
    bool RemoveService(const ServiceDescriptor& descriptor) override;
    ObjectRef GetService(const Type& serviceType) override;
    std::optional<std::vector<ObjectRef>> GetServices(const Type& serviceType) override;
    std::shared_ptr<IServiceScope> CreateScope() override;
    /// Disposes the singletons that it made, newest first. Child scopes are their owners' to dispose.
    void Dispose() override;

private:
    std::shared_ptr<ServiceProviderEngine> providerEngine;
};

} // namespace brisklane::core
