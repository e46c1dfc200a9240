#pragma once

#include "core/services/InitializationQueueConfiguration.h"
#include "core/services/StartupContracts.h"

#include <atomic>
#include <deque>

namespace brisklane::core {

/// Creates the start-up services and starts them one after another in ascending `Order`, each when the one before has
/// reported. It keeps them alive. It has no lock: the next service starts on the thread, and inside the call, of a
/// report.
///
/// A plain class that a configuration names must declare `IRegisterable` as a base in its `Describe`; a component class
/// comes with the template that carries it. An error that a service raises in its `Register` before it has reported
/// counts as its `Failed`.
class InitializationQueue final : public Trackable {
public:
    static InitializationQueue& Instance() { return Global<InitializationQueue>(); }
    InitializationQueue();

    InitializationQueue& SetOnComplete(Action<> callback);
    /// Told of every warning, and of the failure that stops the queue.
    InitializationQueue& SetOnError(IRegisterable::ErrorCallback callback);

    /// A component comes with the template that carries it.
    template <std::derived_from<IRegisterable> T>
    InitializationQueue& AddService(SceneObject* servicePrefab = nullptr) {
        DeclareBase<T, IRegisterable>();
        services.push_back({&TypeOf<T>(), servicePrefab});
        return *this;
    }

    /// Adds the configuration's services and applies. An unknown class raises `ArgumentError` before any is created.
    void Apply(const InitializationQueueConfiguration& configuration);
    /// Creates every service that was ever added, and starts the first. A component class without a template raises
    /// `ArgumentError` before any starts.
    void Apply();

private:
    struct InitializableService {
        const Type* serviceType;
        Handle<SceneObject> servicePrefab;
    };

    static std::shared_ptr<IRegisterable> Create(const InitializableService& service);
    void StartNext();
    void HandleCompletion();
    void HandleError(IRegisterable& service, InitializationStatus status);

    IServiceContainer& defaultContainer;
    std::vector<InitializableService> services;
    std::vector<std::shared_ptr<IRegisterable>> created;
    std::deque<IRegisterable*> queue;
    IRegisterable::ErrorCallback onError;
    Action<> onComplete;
    /// Tells whether a service that raised had reported before; a report may come on any thread.
    std::atomic<std::size_t> reports = 0;
};

} // namespace brisklane::core
