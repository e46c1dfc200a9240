#pragma once

#include "core/container/ServiceDescriptor.h"

#include <optional>

namespace brisklane::core {

/// The attribute that marks a type as standing for every service of one abstraction.
struct ServiceCollection {
    TypeGetter element;
    ObjectRef (*make)(std::span<const ObjectRef> services);
};

/// Every service bound to `T`, oldest first. Ask for it, or take it as a constructor's parameter.
template <class T>
struct ServiceList : std::vector<std::shared_ptr<T>> {
    static ObjectRef From(std::span<const ObjectRef> services) {
        auto list = std::make_shared<ServiceList>();
        for (const ObjectRef& service : services)
            list->push_back(service.To<T>());
        return list;
    }
    static void Describe(TypeBuilder<ServiceList>& type) { type.Attribute(ServiceCollection{&TypeOf<T>, &From}); }
};

/// Hands out services by abstraction, on any thread. The latest registration wins; with none the answer is null.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    virtual ObjectRef GetService(const Type& serviceType) = 0;
    /// Nothing, rather than an empty list, when no service is bound.
    virtual std::optional<std::vector<ObjectRef>> GetServices(const Type& serviceType) = 0;

    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetService() {
        return GetService(TypeOf<T>()).template As<T>();
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<ServiceList<T>> GetServices() {
        return GetService<ServiceList<T>>();
    }

    /// The required forms raise `InvalidOperationError` in place of giving nothing.
    ObjectRef GetRequiredService(const Type& serviceType) { return Require(GetService(serviceType), serviceType); }
    std::vector<ObjectRef> GetRequiredServices(const Type& serviceType) {
        return *Require(GetServices(serviceType), serviceType);
    }
    template <class T>
    std::shared_ptr<T> GetRequiredService() {
        return Require(GetService<T>(), TypeOf<T>());
    }
    template <class T>
    std::shared_ptr<ServiceList<T>> GetRequiredServices() {
        return Require(GetServices<T>(), TypeOf<T>());
    }

private:
    [[noreturn]] static void ThrowMissingService(const Type& serviceType);

    template <class Found>
    static Found Require(Found found, const Type& serviceType) {
        if (!found)
            ThrowMissingService(serviceType);
        return found;
    }
};

} // namespace brisklane::core
