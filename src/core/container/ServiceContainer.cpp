#include "core/container/ServiceContainer.h"

#include "base/Log.h"
#include "core/container/ServiceProviderEngine.h"

namespace brisklane::core {

ServiceContainer::ServiceContainer(const ServiceContainerOptions& options) {
    if (options.mode != ServiceContainerMode::RuntimeMultiThread)
        throw NotSupportedError("Mode");
    providerEngine = std::make_shared<ServiceProviderEngine>(options);
}

ServiceContainer::~ServiceContainer() {
    Guarded([this] { providerEngine->Dispose(); });
}

int ServiceContainer::Count() const {
    return providerEngine->Count();
}

void ServiceContainer::AddService(const ServiceDescriptor& descriptor) {
    providerEngine->AddService(descriptor);
}

bool ServiceContainer::RemoveService(const ServiceDescriptor& descriptor) {
    return providerEngine->RemoveService(descriptor);
}

ObjectRef ServiceContainer::GetService(const Type& serviceType) {
    return providerEngine->GetService(serviceType);
}

std::optional<std::vector<ObjectRef>> ServiceContainer::GetServices(const Type& serviceType) {
    return providerEngine->GetServices(serviceType);
}

std::shared_ptr<IServiceScope> ServiceContainer::CreateScope() {
    return providerEngine->CreateScope();
}

void ServiceContainer::Dispose() {
    providerEngine->Dispose();
}

} // namespace brisklane::core
