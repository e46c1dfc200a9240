#pragma once

#include "core/container/IServiceProvider.h"

namespace brisklane::core {

class IServiceContainer;
template <class T = void>
class ServiceFluentDescriptor;

/// Caches the scoped services asked of it, and disposes them, newest first, when it is disposed or destroyed.
class IServiceScope : public IServiceProvider, public IDisposable {
public:
    virtual IServiceContainer& ServiceContainer() = 0;
};

class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
    virtual std::shared_ptr<IServiceScope> CreateScope() = 0;
};

template <class T>
using ServiceFactoryOf = std::function<std::shared_ptr<T>(IServiceProvider&)>;

/// Holds registrations and is their root scope. Safe on any thread.
///
///     container.CreateService<StatisticsManager>(*this).BindTo<IStatisticsManager>().AsSingleton();
class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public IDisposable {
public:
    /// Includes the three registrations by which the container serves itself.
    [[nodiscard]] virtual int Count() const = 0;
    /// Raises an error, and changes nothing, for a second registration of a type or a breach of an exclusive binding.
    virtual void AddService(const ServiceDescriptor& descriptor) = 0;
    /// Removes the registration that equals the descriptor. What scopes have cached stays.
    virtual bool RemoveService(const ServiceDescriptor& descriptor) = 0;

    /// These start a chain, which `AsSingleton`, `AsScoped`, `AsTransient` or `Apply` ends.
    template <class T = void>
    [[nodiscard]] ServiceFluentDescriptor<T> CreateService() {
        return ServiceFluentDescriptor<T>(*this);
    }
    [[nodiscard]] ServiceFluentDescriptor<> CreateService(const Type& implementationType);
    [[nodiscard]] ServiceFluentDescriptor<> CreateService(const ObjectRef& implementationInstance);
    template <class T>
    [[nodiscard]] ServiceFluentDescriptor<T> CreateService(std::shared_ptr<std::type_identity_t<T>> instance) {
        return CreateService<T>().SetImplementationInstance(std::move(instance));
    }
    /// For a service that binds itself. The container shares its ownership if it offers `weak_from_this`; otherwise
    /// someone else must keep it alive, as the start-up queue does.
    template <class T, std::derived_from<T> Self>
    [[nodiscard]] ServiceFluentDescriptor<T> CreateService(Self& instance) {
        std::shared_ptr<void> owner;
        if constexpr (requires { instance.weak_from_this(); })
            owner = instance.weak_from_this().lock();
        return CreateService<T>(std::shared_ptr<T>(owner, &instance));
    }

    template <class TImplementation, class TAbstraction>
    void AddTransientService(ServiceFactoryOf<TImplementation> factory, ServiceBindingOptions options = {}) {
        Bound<TImplementation, TAbstraction>(options).SetImplementationFactory(std::move(factory)).AsTransient();
    }
    template <class TImplementation, class TAbstraction>
    void AddScopedService(ServiceFactoryOf<TImplementation> factory, ServiceBindingOptions options = {}) {
        Bound<TImplementation, TAbstraction>(options).SetImplementationFactory(std::move(factory)).AsScoped();
    }
    template <class TImplementation, class TAbstraction>
    void AddSingletonService(ServiceFactoryOf<TImplementation> factory, ServiceBindingOptions options = {}) {
        Bound<TImplementation, TAbstraction>(options).SetImplementationFactory(std::move(factory)).AsSingleton();
    }
    template <class TImplementation, class TAbstraction>
    void AddSingletonService(std::shared_ptr<std::type_identity_t<TImplementation>> instance,
                             ServiceBindingOptions options = {}) {
        Bound<TImplementation, TAbstraction>(options).SetImplementationInstance(std::move(instance)).AsSingleton();
    }
    template <class TImplementation, class TAbstraction>
    void AddTransientService(ServiceBindingOptions options = {}) {
        Bound<TImplementation, TAbstraction>(options).AsTransient();
    }
    template <class TImplementation, class TAbstraction>
    void AddScopedService(ServiceBindingOptions options = {}) {
        Bound<TImplementation, TAbstraction>(options).AsScoped();
    }
    template <class TImplementation, class TAbstraction>
    void AddSingletonService(ServiceBindingOptions options = {}) {
        Bound<TImplementation, TAbstraction>(options).AsSingleton();
    }

private:
    template <class TImplementation, class TAbstraction>
    requires std::derived_from<TImplementation, TAbstraction> ServiceFluentDescriptor<TImplementation>
    Bound(ServiceBindingOptions options) {
        return CreateService<TImplementation>().template BindTo<TAbstraction>(options);
    }
};

/// The steps that every registration chain has. `T` is the implementation type, or void when only the run knows it.
template <class Self, class T>
class FluentDescriptorBase {
public:
    explicit FluentDescriptorBase(IServiceContainer& container) : container(&container) {
        if constexpr (!std::is_void_v<T>) {
            descriptor.implementationType = &TypeOf<T>();
            if constexpr (std::derived_from<T, IDisposable>)
                DeclareBase<T, IDisposable>();
        }
    }

    Self& SetLifetime(ServiceLifetime lifetime) {
        descriptor.lifetime = lifetime;
        return This();
    }
    Self& BindTo(const Type& abstractionType, ServiceBindingOptions options = {}) {
        descriptor.bindings.push_back({&abstractionType, options});
        return This();
    }
    template <class TAbstraction>
    Self& BindTo(ServiceBindingOptions options = {}) {
        if constexpr (std::derived_from<T, TAbstraction>)
            DeclareBase<T, TAbstraction>();
        return BindTo(TypeOf<TAbstraction>(), options);
    }
    Self& SetImplementationInstance(std::conditional_t<std::is_void_v<T>, ObjectRef, std::shared_ptr<T>> instance) {
        descriptor.implementationInstance = instance;
        return This();
    }

    /// The registration as it stands, to add or to remove.
    [[nodiscard]] ServiceDescriptor Build() const {
        ServiceDescriptor built = descriptor;
        if (!built.implementationType && built.implementationInstance)
            built.implementationType = &built.implementationInstance.GetType();
        return built;
    }

    void Apply() { container->AddService(Build()); }
    void AsSingleton() { SetLifetime(ServiceLifetime::Singleton).Apply(); }
    void AsScoped() { SetLifetime(ServiceLifetime::Scoped).Apply(); }
    void AsTransient() { SetLifetime(ServiceLifetime::Transient).Apply(); }

protected:
    ServiceDescriptor descriptor;

private:
    Self& This() { return static_cast<Self&>(*this); }

    IServiceContainer* container;
};

template <class T>
class ServiceFluentDescriptor : public FluentDescriptorBase<ServiceFluentDescriptor<T>, T> {
public:
    using FluentDescriptorBase<ServiceFluentDescriptor, T>::FluentDescriptorBase;

    ServiceFluentDescriptor&
    SetImplementationFactory(std::conditional_t<std::is_void_v<T>, ServiceFactory, ServiceFactoryOf<T>> factory) {
        this->descriptor.implementationFactory = std::move(factory);
        return *this;
    }

    ServiceFluentDescriptor& SetImplementationType(const Type& type) requires std::is_void_v<T> {
        this->descriptor.implementationType = &type;
        return *this;
    }
    template <class TImplementation>
    ServiceFluentDescriptor& SetImplementationType() {
        return SetImplementationType(TypeOf<TImplementation>());
    }
};

inline ServiceFluentDescriptor<> IServiceContainer::CreateService(const Type& implementationType) {
    return CreateService().SetImplementationType(implementationType);
}

inline ServiceFluentDescriptor<> IServiceContainer::CreateService(const ObjectRef& implementationInstance) {
    return CreateService().SetImplementationInstance(implementationInstance);
}

} // namespace brisklane::core
