#include "core/container/ServiceProviderEngine.h"

#include "base/Log.h"
#include "core/container/ServiceMessages.h"

#include <algorithm>

namespace brisklane::core {
namespace {

using namespace ServiceMessages;
using TypeNameHelper::GetTypeDisplayName;

[[noreturn]] void ThrowDisposed(std::string_view name) {
    throw DisposedError(fmt::format("Cannot access a disposed object: {}.", name));
}

[[noreturn]] void ThrowCircularDependency(const Type& type, std::span<const Type* const> chain) {
    std::string message = Naming(CircularDependency, type) + '\n';
    for (const Type* link : chain)
        message += Naming("{0} ->", *link) + '\n';
    throw InvalidOperationError(message + GetTypeDisplayName(type));
}

std::string Signature(const Type& type, const Constructor& constructor) {
    std::string parameters;
    for (const TypeGetter parameter : constructor.parameters)
        parameters += (parameters.empty() ? "" : ", ") + GetTypeDisplayName(parameter());
    return fmt::format("{}({})", type.Name(), parameters);
}

bool TakesAllOf(const Constructor& constructor, const Constructor& other) {
    return std::ranges::all_of(other.parameters, [&](TypeGetter wanted) {
        return std::ranges::any_of(constructor.parameters, [&](TypeGetter taken) { return taken() == wanted(); });
    });
}

/// Marks an entity as being made on this thread. It finds the cycles that pass through a factory, which planning
/// cannot see.
class Creation {
public:
    explicit Creation(const ServiceEntity& entity) : entity(entity), outer(innermost) {
        std::vector<const Type*> chain;
        bool isRepeated = false;
        for (const Creation* link = outer; link; link = link->outer) {
            chain.insert(chain.begin(), link->entity.implementationType);
            isRepeated = isRepeated || &link->entity == &entity;
        }
        if (isRepeated)
            ThrowCircularDependency(*entity.implementationType, chain);
        innermost = this;
    }
    Creation(const Creation&) = delete;
    ~Creation() { innermost = outer; }

private:
    static inline thread_local const Creation* innermost = nullptr;
    const ServiceEntity& entity;
    const Creation* outer;
};

} // namespace

ServiceProviderEngineScope::~ServiceProviderEngineScope() {
    Guarded([this] { Dispose(); });
}

IServiceContainer& ServiceProviderEngineScope::ServiceContainer() {
    return *owner;
}

ObjectRef ServiceProviderEngineScope::GetService(const Type& serviceType) {
    ThrowIfDisposed();
    return owner->Resolve(serviceType, *this);
}

std::optional<std::vector<ObjectRef>> ServiceProviderEngineScope::GetServices(const Type& serviceType) {
    ThrowIfDisposed();
    return owner->ResolveAll(serviceType, *this);
}

void ServiceProviderEngineScope::ThrowIfDisposed() const {
    if (isDisposed)
        ThrowDisposed("IServiceProvider");
}

ObjectRef ServiceProviderEngineScope::GetOrCreate(const ServiceEntity& entity) {
    const std::scoped_lock lock(mutex);
    if (const auto cached = resolvedServices.find(entity.implementationType); cached != resolvedServices.end())
        return cached->second;
    ObjectRef service = owner->Create(entity, *this);
    CaptureDisposable(service);
    return resolvedServices[entity.implementationType] = std::move(service);
}

void ServiceProviderEngineScope::CaptureDisposable(const ObjectRef& service) {
    auto disposable = service.As<IDisposable>();
    if (!disposable || disposable.get() == this)
        return;
    const std::scoped_lock lock(mutex);
    disposables.push_back(std::move(disposable));
}

void ServiceProviderEngineScope::Dispose() {
    const std::scoped_lock lock(mutex);
    if (isDisposed.exchange(true))
        return;
    for (size_t i = disposables.size(); i-- > 0;)
        disposables[i]->Dispose();
    disposables.clear();
    resolvedServices.clear();
}

// The root scope and the engine's own registrations point back without owning, or the engine would own itself.
ServiceProviderEngine::ServiceProviderEngine(const ServiceContainerOptions& options)
    : options(options), rootScope({std::shared_ptr<void>(), this}) {
    const auto serveAs = [this]<class Contract>(Contract* self) {
        AddService(
            {ServiceLifetime::Singleton, &TypeOf<Contract>(), {{&TypeOf<Contract>()}}, ObjectRef::Unowned(self)});
    };
    serveAs(static_cast<IServiceProvider*>(this));
    serveAs(static_cast<IServiceContainer*>(this));
    serveAs(static_cast<IServiceScopeFactory*>(this));
}

void ServiceProviderEngine::ThrowIfDisposed() const {
    if (isDisposed)
        ThrowDisposed("IServiceContainer");
}

int ServiceProviderEngine::Count() const {
    const std::scoped_lock lock(registrationMutex);
    return static_cast<int>(implementations.size());
}

void ServiceProviderEngine::AddService(const ServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    if (!descriptor.implementationType)
        throw ArgumentNullError("ImplementationType");
    if (Validates())
        descriptor.Validate();

    const Type& type = *descriptor.implementationType;
    const auto entity = std::make_shared<ServiceEntity>(descriptor);
    const std::scoped_lock lock(registrationMutex);
    if (implementations.contains(&type))
        throw InvalidOperationError(Naming(CannotAddService, type));

    std::vector<std::pair<const Type*, ServiceEntityCollection>> grown;
    for (const ServiceBinding& binding : descriptor.bindings) {
        const auto stored = bindings.find(binding.type);
        auto collection = stored == bindings.end() ? ServiceEntityCollection() : *stored->second;
        if (collection.isReserved)
            throw InvalidOperationError(Naming(CannotOverrideExclusiveBinding, type, *binding.type));
        collection.isReserved = binding.options == ServiceBindingOptions::Exclusive;
        if (collection.isReserved && !collection.entities.empty())
            throw InvalidOperationError(Naming(CannotApplyExclusiveBinding, type, *binding.type));
        collection.entities.push_back(entity);
        grown.emplace_back(binding.type, std::move(collection));
    }
    for (auto& [abstraction, collection] : grown)
        bindings[abstraction] = std::make_shared<const ServiceEntityCollection>(std::move(collection));
    implementations[&type] = entity;
}

bool ServiceProviderEngine::RemoveService(const ServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    std::shared_ptr<ServiceEntity> entity; // Released after the lock, as an instance's destructor may call back.
    const std::scoped_lock lock(registrationMutex);
    const auto found = implementations.find(descriptor.implementationType);
    if (found == implementations.end() || descriptor != static_cast<const ServiceDescriptor&>(*found->second))
        return false;

    entity = std::move(found->second);
    implementations.erase(found);
    for (const ServiceBinding& binding : entity->bindings) {
        const auto stored = bindings.find(binding.type);
        if (stored == bindings.end())
            continue;
        auto collection = *stored->second;
        std::erase(collection.entities, entity);
        if (collection.entities.empty())
            bindings.erase(stored);
        else
            stored->second = std::make_shared<const ServiceEntityCollection>(std::move(collection));
    }
    return true;
}

std::shared_ptr<IServiceScope> ServiceProviderEngine::CreateScope() {
    ThrowIfDisposed();
    return std::make_shared<ServiceProviderEngineScope>(shared_from_this());
}

void ServiceProviderEngine::Dispose() {
    isDisposed = true;
    rootScope.Dispose();
}

std::shared_ptr<const ServiceEntityCollection> ServiceProviderEngine::BoundTo(const Type& abstraction) const {
    const std::scoped_lock lock(registrationMutex);
    const auto found = bindings.find(&abstraction);
    return found == bindings.end() ? nullptr : found->second;
}

ObjectRef ServiceProviderEngine::Resolve(const Type& serviceType, ServiceProviderEngineScope& scope) {
    ThrowIfDisposed();
    if (const auto bound = BoundTo(serviceType))
        return ResolveEntity(serviceType, *bound->entities.back(), scope);
    if (const auto* collection = serviceType.FindAttribute<ServiceCollection>())
        if (const auto services = ResolveAll(collection->element(), scope))
            return collection->make(*services);
    return nullptr;
}

std::optional<std::vector<ObjectRef>> ServiceProviderEngine::ResolveAll(const Type& serviceType,
                                                                        ServiceProviderEngineScope& scope) {
    ThrowIfDisposed();
    const auto bound = BoundTo(serviceType);
    if (!bound)
        return std::nullopt;
    std::vector<ObjectRef> services;
    for (const auto& entity : bound->entities)
        services.push_back(ResolveEntity(serviceType, *entity, scope));
    return services;
}

ObjectRef ServiceProviderEngine::ResolveEntity(const Type& serviceType, ServiceEntity& entity,
                                               ServiceProviderEngineScope& scope) {
    Plan(entity, {});
    ObjectRef service = ApplyLifetime(entity, scope);
    if (Validates() && service && !service.Cast(serviceType))
        throw InvalidCastError(Naming(InvalidServiceImplementationType, serviceType, service.GetType()));
    return service;
}

ObjectRef ServiceProviderEngine::ApplyLifetime(const ServiceEntity& entity, ServiceProviderEngineScope& scope) {
    if (entity.callSite.kind == CallSiteKind::Constant)
        return entity.implementationInstance;
    switch (entity.lifetime) {
    case ServiceLifetime::Singleton: return rootScope.GetOrCreate(entity);
    case ServiceLifetime::Scoped: return scope.GetOrCreate(entity);
    case ServiceLifetime::Transient:
        ObjectRef service = Create(entity, scope);
        if (options.captureDisposableTransientServices)
            scope.CaptureDisposable(service);
        return service;
    }
    throw OutOfRangeError("The lifetime is unknown: descriptorLifetime", "descriptorLifetime");
}

ObjectRef ServiceProviderEngine::Create(const ServiceEntity& entity, ServiceProviderEngineScope& scope) {
    const Creation creation(entity);
    if (entity.callSite.kind == CallSiteKind::Factory)
        return entity.implementationFactory(scope);
    std::vector<ObjectRef> arguments;
    arguments.reserve(entity.callSite.constructor->parameters.size());
    for (const TypeGetter parameter : entity.callSite.constructor->parameters)
        arguments.push_back(Resolve(parameter(), scope));
    return entity.callSite.constructor->invoke(arguments);
}

void ServiceProviderEngine::Plan(ServiceEntity& entity, const CallSiteChain& chain) {
    if (entity.isPlanned)
        return;
    const std::scoped_lock lock(planningMutex);
    if (entity.isPlanned)
        return;
    if (entity.implementationInstance)
        entity.callSite = {CallSiteKind::Constant};
    else if (entity.implementationFactory)
        entity.callSite = {CallSiteKind::Factory};
    else
        entity.callSite = {CallSiteKind::Constructor, &ChooseConstructor(*entity.implementationType, chain)};
    entity.isPlanned = true;
}

const Constructor& ServiceProviderEngine::ChooseConstructor(const Type& type, CallSiteChain chain) {
    if (type.Constructors().empty())
        throw InvalidOperationError(Naming(NoConstructorMatch, type));
    if (std::ranges::find(chain, &type) != chain.end())
        ThrowCircularDependency(type, chain);
    chain.push_back(&type);

    std::vector<const Constructor*> candidates;
    for (const Constructor& constructor : type.Constructors())
        candidates.push_back(&constructor);
    std::ranges::stable_sort(candidates, std::greater(), [](auto* candidate) { return candidate->parameters.size(); });

    const Constructor* chosen = nullptr;
    for (const Constructor* candidate : candidates) {
        const bool isSatisfiable = std::ranges::all_of(candidate->parameters, [&](TypeGetter parameter) {
            return PlanDependency(parameter(), chain) || options.allowToInjectDefaults;
        });
        if (!isSatisfiable)
            continue;
        if (!chosen)
            chosen = candidate;
        else if (!TakesAllOf(*chosen, *candidate))
            throw InvalidOperationError(fmt::format("{}\n{}\n{}", Naming(AmbiguousConstructor, type),
                                                    Signature(type, *chosen), Signature(type, *candidate)));
    }
    if (!chosen)
        throw InvalidOperationError(Naming(UnableToActivateType, type));
    return *chosen;
}

bool ServiceProviderEngine::PlanDependency(const Type& parameter, const CallSiteChain& chain) {
    if (const auto bound = BoundTo(parameter)) {
        Plan(*bound->entities.back(), chain);
        return true;
    }
    const auto* collection = parameter.FindAttribute<ServiceCollection>();
    const auto elements = collection ? BoundTo(collection->element()) : nullptr;
    if (!elements)
        return false;
    for (const auto& entity : elements->entities)
        Plan(*entity, chain);
    return true;
}

} // namespace brisklane::core
