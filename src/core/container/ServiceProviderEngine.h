#pragma once

#include "core/container/ServiceContainer.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace brisklane::core {

enum class CallSiteKind { Constant, Factory, Constructor };

/// The plan by which a registration's object is obtained.
struct CallSite {
    CallSiteKind kind = CallSiteKind::Constant;
    const Constructor* constructor = nullptr;
};

/// The container's record of one registration.
struct ServiceEntity : ServiceDescriptor {
    explicit ServiceEntity(const ServiceDescriptor& descriptor) : ServiceDescriptor(descriptor) {}

    /// Written once, under the engine's planning lock, before `isPlanned` is set.
    CallSite callSite;
    std::atomic<bool> isPlanned{false};
};

/// The registrations bound to one abstraction, oldest first; never empty. A change makes a new one, so that a reader
/// needs no lock.
struct ServiceEntityCollection {
    std::vector<std::shared_ptr<ServiceEntity>> entities;
    bool isReserved = false;
};

class ServiceProviderEngineScope final : public IServiceScope {
public:
    explicit ServiceProviderEngineScope(std::shared_ptr<ServiceProviderEngine> owner) : owner(std::move(owner)) {}
    ~ServiceProviderEngineScope() override;

    IServiceContainer& ServiceContainer() override;
    ObjectRef GetService(const Type& serviceType) override;
    std::optional<std::vector<ObjectRef>> GetServices(const Type& serviceType) override;
    void Dispose() override;

    /// The entity's object in this scope. It is made under the scope's lock, so racing threads get the same one.
    ObjectRef GetOrCreate(const ServiceEntity& entity);
    void CaptureDisposable(const ObjectRef& service);

private:
    void ThrowIfDisposed() const;

    std::shared_ptr<ServiceProviderEngine> owner;
    std::recursive_mutex mutex;
    std::atomic<bool> isDisposed{false};
    std::unordered_map<const Type*, ObjectRef> resolvedServices;
    std::vector<std::shared_ptr<IDisposable>> disposables;
};

/// What stands behind a `ServiceContainer`. Child scopes share it, so that they may outlive the container.
class ServiceProviderEngine final : public IServiceContainer,
                                    public std::enable_shared_from_this<ServiceProviderEngine> {
public:
    explicit ServiceProviderEngine(const ServiceContainerOptions& options);

    [[nodiscard]] int Count() const override;
    void AddService(const ServiceDescriptor& descriptor) override;
    bool RemoveService(const ServiceDescriptor& descriptor) override;
    ObjectRef GetService(const Type& serviceType) override { return Resolve(serviceType, rootScope); }
    std::optional<std::vector<ObjectRef>> GetServices(const Type& serviceType) override {
        return ResolveAll(serviceType, rootScope);
    }
    std::shared_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

    ObjectRef Resolve(const Type& serviceType, ServiceProviderEngineScope& scope);
    std::optional<std::vector<ObjectRef>> ResolveAll(const Type& serviceType, ServiceProviderEngineScope& scope);
    /// A new object from the entity's factory or constructor.
    ObjectRef Create(const ServiceEntity& entity, ServiceProviderEngineScope& scope);

private:
    /// The types whose constructors are being chosen, outermost first.
    using CallSiteChain = std::vector<const Type*>;

    void ThrowIfDisposed() const;
    [[nodiscard]] bool Validates() const { return IsDebugBuild && options.validateInDebugBuilds; }
    [[nodiscard]] std::shared_ptr<const ServiceEntityCollection> BoundTo(const Type& abstraction) const;
    ObjectRef ResolveEntity(const Type& serviceType, ServiceEntity& entity, ServiceProviderEngineScope& scope);
    ObjectRef ApplyLifetime(const ServiceEntity& entity, ServiceProviderEngineScope& scope);

    void Plan(ServiceEntity& entity, const CallSiteChain& chain);
    const Constructor& ChooseConstructor(const Type& type, CallSiteChain chain);
    /// Plans whatever would serve the parameter, and tells whether anything would.
    bool PlanDependency(const Type& parameter, const CallSiteChain& chain);

    const ServiceContainerOptions options;
    std::atomic<bool> isDisposed{false};

    mutable std::mutex registrationMutex;
    std::unordered_map<const Type*, std::shared_ptr<ServiceEntity>> implementations;
    std::unordered_map<const Type*, std::shared_ptr<const ServiceEntityCollection>> bindings;

    /// One lock for all planning, which runs no service's code: two threads that enter a cycle from opposite ends
    /// both get its error.
    std::recursive_mutex planningMutex;
    ServiceProviderEngineScope rootScope;
};

} // namespace brisklane::core
