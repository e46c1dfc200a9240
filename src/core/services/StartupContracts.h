#pragma once

#include "base/Event.h"
#include "core/container/IServiceContainer.h"

namespace brisklane::core {

enum class InitializationStatus { None, Success, Failed, Warning };

/// A service that the start-up queue creates, keeps alive and starts.
class IRegisterable {
public:
    using ErrorCallback = Action<IRegisterable&, InitializationStatus>;

    virtual ~IRegisterable() = default;

    /// Services start in ascending order.
    [[nodiscard]] virtual int Order() const = 0;
    [[nodiscard]] virtual int ServiceId() const = 0;
    /// Binds what the service provides, then reports through exactly one callback, once, now or later. The queue goes
    /// on after a `Warning` and stops at any other error. The container outlives the service's start.
    virtual void Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback onErrorCallback) = 0;
};

/// A sub-service that a `ServicesInitializer` starts.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    /// Raised once when the start has ended, on any thread, during `Initialize` or later.
    Event<IInitializable&, InitializationStatus> OnServiceInitialized;

    /// True asks for `PreInitialize` on the calling thread and then `Initialize` on a worker.
    [[nodiscard]] virtual bool IsAsyncInitializationEnabled() const = 0;
    virtual void PreInitialize() = 0;
    /// Called with true before `Initialize` when no privacy manager is bound, and otherwise not at all.
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    virtual void Initialize() = 0;
};

class IInitializationResultNotifier {
public:
    virtual ~IInitializationResultNotifier() = default;

    /// The one result of a manager's group of sub-services.
    Event<InitializationStatus> OnInitialized;
};

} // namespace brisklane::core
