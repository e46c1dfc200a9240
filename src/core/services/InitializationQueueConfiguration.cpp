/*
 * Describes and edits the list of class and template pairs that the start-up queue applies.
 * Lookups compare the complete text built by `QualifiedName`, so an entry holding only the bare
 * class name is started by the queue but not found here.
 */
#include "core/services/InitializationQueueConfiguration.h"

namespace brisklane::core {
namespace {

std::string QualifiedName(const Type& type) {
    return type.FullName() + ", Brisklane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

} // namespace

// Only the class is required, since a plain class has no template.
void InitializationQueueConfiguration::ServiceBinding::Describe(TypeBuilder<ServiceBinding>& type) {
    type.Field("serviceClass", &ServiceBinding::serviceClass, Required())
        .Field("servicePrefab", &ServiceBinding::servicePrefab);
}

void InitializationQueueConfiguration::Describe(TypeBuilder<InitializationQueueConfiguration>& type) {
    type.Field("serviceBindings", &InitializationQueueConfiguration::serviceBindings);
}

// The pointer leads into the vector: adding or removing a binding can invalidate it.
InitializationQueueConfiguration::ServiceBinding*
InitializationQueueConfiguration::GetBinding(const Type& serviceClass) {
    const auto found = std::ranges::find(serviceBindings, QualifiedName(serviceClass), &ServiceBinding::serviceClass);
    return found == serviceBindings.end() ? nullptr : &*found;
}

void InitializationQueueConfiguration::AddBinding(const Type& serviceClass, SceneObject* servicePrefab) {
    TypeEditor::Register(serviceClass);
    // A class already listed keeps its place and only has its template replaced, with null too
    // when none is passed.
    if (ServiceBinding* binding = GetBinding(serviceClass))
        binding->servicePrefab = servicePrefab;
    else
        serviceBindings.push_back({QualifiedName(serviceClass), servicePrefab});
}

void InitializationQueueConfiguration::RemoveBinding(const Type& serviceClass) {
    // Subtracting the start of the storage turns the pointer into an index: the third entry gives
    // 2.
    if (const ServiceBinding* binding = GetBinding(serviceClass))
        serviceBindings.erase(serviceBindings.begin() + (binding - serviceBindings.data()));
}

} // namespace brisklane::core
