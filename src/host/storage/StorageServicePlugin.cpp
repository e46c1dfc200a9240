/*
 * Registers the Android storage service with a host, then starts it with the plug-in's
 * configuration. RunAsync requires a service in the container, so ConfigureAsync comes first.
 */
#include "host/storage/StorageServicePlugin.h"

namespace brisklane::host {
namespace {

constexpr int LifecycleOrder = -1000;

} // namespace

Task<> StorageServicePlugin::ConfigureAsync(IAppHost& appHost) {
    // A host that runs again after a quit still has the service.
    IServiceContainer& container = appHost.ServiceContainer();
    // A missing service and one of another type both give null here, so either leads to a
    // registration.
    if (!std::dynamic_pointer_cast<StorageServiceAndroid>(container.GetService<IStorageService>()))
        container.AddSingletonService<StorageServiceAndroid, IStorageService>(ServiceBindingOptions::Exclusive);
    return {};
}

Task<> StorageServicePlugin::RunAsync(IAppHost& appHost) {
    const auto service =
        std::dynamic_pointer_cast<StorageServiceBase>(appHost.ServiceContainer().GetRequiredService<IStorageService>());
    if (!service)
        throw InvalidCastError("The storage service is not a StorageServiceBase.");
    appHost.AppLifecycleDispatcher().Add(service, Layer(), LifecycleOrder);
    return service->RunAsync(config);
}

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder) {
    return builder.AddPlugin(std::make_shared<StorageServicePlugin>());
}

IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                         const std::function<void(StorageServiceConfig&)>& action) {
    // The service copies the configuration when it starts, so a factory replaced after that does
    // not reach it.
    action(builder.GetPlugin<StorageServicePlugin>()->Config());
    return builder;
}

} // namespace brisklane::host
