#pragma once

#include "base/Delegate.h"
#include "base/Type.h"

#include <vector>

namespace brisklane::core {

class IServiceProvider;

/// A service that the container made is told through this when its scope ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

enum class ServiceLifetime {
    Singleton, ///< One object for the container.
    Scoped,    ///< One object for each scope.
    Transient, ///< A new object for each request.
};

enum class ServiceBindingOptions {
    None = 0,
    Exclusive = 1, ///< No other registration may be bound to the abstraction.
    Default = None,
};

/// An abstraction under which a service can be asked for.
struct ServiceBinding {
    const Type* type = nullptr;
    ServiceBindingOptions options = ServiceBindingOptions::None;

    bool operator==(const ServiceBinding&) const = default;
};

using ServiceFactory = Delegate<ObjectRef(IServiceProvider&)>;

/// A registration, keyed by its implementation type. The service is the instance if there is one, else what the
/// factory gives, else an object made by one of the constructors that the type describes.
struct ServiceDescriptor {
    ServiceLifetime lifetime = ServiceLifetime::Singleton;
    const Type* implementationType = nullptr;
    std::vector<ServiceBinding> bindings;
    ObjectRef implementationInstance;
    ServiceFactory implementationFactory;

    /// Raises an error for a registration that could never serve its bindings.
    void Validate() const;

    bool operator==(const ServiceDescriptor&) const = default;
};

} // namespace brisklane::core
