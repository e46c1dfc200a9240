#include "core/container/ServiceDescriptor.h"

#include "core/container/IServiceProvider.h"
#include "core/container/ServiceMessages.h"

namespace brisklane::core {

using namespace ServiceMessages;

void ServiceDescriptor::Validate() const {
    if (!implementationType)
        throw ArgumentNullError("ImplementationType");
    if (bindings.empty())
        throw ArgumentError("Bindings is null or empty.");

    const Type& type = *implementationType;
    if (implementationInstance) {
        if (!implementationInstance.Cast(type))
            throw InvalidCastError(Naming(InvalidServiceImplementationType, type, implementationInstance.GetType()));
        if (implementationFactory)
            throw InvalidOperationError("Ambiguous between ImplementationInstance and ImplementationFactory.");
        if (lifetime != ServiceLifetime::Singleton)
            throw InvalidOperationError(
                "A service implementation defined by ImplementationInstance can only be a singleton.");
    } else if (!implementationFactory && (type.IsAbstract() || type.Kind() != TypeKind::Record)) {
        throw ArgumentError(Format(TypeCannotBeActivated, type.FullName()));
    }

    for (const ServiceBinding& binding : bindings)
        if (!type.Is(*binding.type))
            throw InvalidCastError(Naming(InvalidServiceAbstractionType, type, *binding.type));
}

void IServiceProvider::ThrowMissingService(const Type& serviceType) {
    throw InvalidOperationError(Naming(MissingService, serviceType));
}

} // namespace brisklane::core
