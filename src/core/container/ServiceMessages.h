#pragma once

#include "base/Text.h"
#include "core/container/TypeNameHelper.h"

/// The container's error texts.
namespace brisklane::core::ServiceMessages {

inline constexpr std::string_view CircularDependency =
    "A circular dependency was detected for the service of type '{0}'.";
inline constexpr std::string_view NoConstructorMatch =
    "A suitable constructor for type '{0}' could not be located. Ensure the type is concrete and services are "
    "registered for all parameters of a public constructor.";
inline constexpr std::string_view AmbiguousConstructor =
    "Unable to activate type '{0}'. The following constructors are ambiguous:";
inline constexpr std::string_view UnableToActivateType =
    "No constructor for type '{0}' can be instantiated using services from the service container and default values.";
inline constexpr std::string_view CannotAddService =
    "Unable to add a new service of type '{0}'. The service container already contains a service with the same type.";
inline constexpr std::string_view TypeCannotBeActivated = "Cannot instantiate implementation type '{0}'.";
inline constexpr std::string_view InvalidServiceAbstractionType =
    "A service of type '{0}' cannot be resolved by type '{1}'. Ensure the service of type '{0}' inherits all required "
    "abstractions.";
inline constexpr std::string_view InvalidServiceImplementationType =
    "A service type '{0}' is not assignable from service implementation type '{1}'.";
inline constexpr std::string_view CannotOverrideExclusiveBinding =
    "Unable to make a binding between a service of type '{0}' and a service abstraction of type '{1}' because the "
    "abstraction is already reserved by another service and marked as exclusive.";
inline constexpr std::string_view CannotApplyExclusiveBinding =
    "Unable to make an exclusive binding between a service of type '{0}' and a service abstraction of type '{1}' "
    "because the abstraction is already reserved by other services.";
inline constexpr std::string_view MissingService = "There is no service of type '{0}'.";

/// The message with the types' display names filled in.
template <std::same_as<Type>... Types>
std::string Naming(std::string_view message, const Types&... types) {
    return Format(message, TypeNameHelper::GetTypeDisplayName(types)...);
}

} // namespace brisklane::core::ServiceMessages
