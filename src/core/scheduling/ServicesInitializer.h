#pragma once

#include "base/Task.h"
#include "core/services/StartupContracts.h"

namespace brisklane::core {

/// The base of a manager that starts a group of sub-services and raises `OnInitialized` once for all of them, on the
/// main thread: `Success` if each succeeded, else `Failed`. A sub-service that raises an error counts as failed.
class ServicesInitializer : public Trackable, public virtual IInitializationResultNotifier {
public:
    /// Starts the sub-services in order and keeps them alive. For an empty list it reports `None` at once.
    template <std::derived_from<IInitializable> Service>
    void Initialize(const std::vector<std::shared_ptr<Service>>& services) {
        Start({services.begin(), services.end()});
    }

protected:
    struct AvailabilityChange {
        std::shared_ptr<IInitializable> service;
        bool isAdded;
    };

    virtual void BeforeInitializationCallback(InitializationStatus /*status*/) {}
    virtual void AfterInitializationCallback(InitializationStatus /*status*/) {}
    /// Called on the reporting thread, under the initializer's lock.
    virtual void AvailableServices_OnCollectionChanged(const AvailabilityChange& /*change*/) {}

    /// The sub-services that have reported `Success`, in the order of their reports. Safe on any thread.
    [[nodiscard]] std::vector<std::shared_ptr<IInitializable>> AvailableServices() const;
    /// The available sub-service of exactly that class, or null.
    [[nodiscard]] std::shared_ptr<IInitializable> FindAvailableService(const Type& type) const;

private:
    using ServiceGroup = std::vector<std::shared_ptr<IInitializable>>;

    void Start(const ServiceGroup& services);
    Task<> StartInOrder(ServiceGroup services, bool grantsConsent);
    void HandleReport(IInitializable& reporter, InitializationStatus status);
    void HandleFailedStart(IInitializable& service, size_t number, const std::exception_ptr& error);

    mutable std::recursive_mutex serviceInitializationLock;
    ServiceGroup knownServices;
    ServiceGroup initializingServices;
    ServiceGroup availableServices;
    bool isAnyServiceInitializationFailed = false;
};

} // namespace brisklane::core
