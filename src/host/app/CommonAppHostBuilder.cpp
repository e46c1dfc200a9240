/*
 * Gathers what an application host needs and hands it over in Build. The setters replace a default
 * container or event aggregator only while it is unused; handlers and plugins are added to objects
 * that the builder creates itself.
 */
#include "host/app/CommonAppHostBuilder.h"

#include "host/app/CommonAppHost.h"

#include <fmt/format.h>

namespace brisklane::host {
namespace {

InvalidOperationError InUse(std::string_view name) {
    return InvalidOperationError(
        fmt::format("Failed to change a {0} implementation because current implementation is already in use. To avoid "
                    "this issue you should call Set{0} on top before any other methods of IAppHostBuilder.",
                    name));
}

} // namespace

IAppHostBuilder& CommonAppHostBuilder::SetServiceContainer(std::shared_ptr<IServiceContainer> container) {
    auto fresh = std::make_shared<host::ServiceContainer>();
    // A new container sets the baseline, so anything a container holds from the start does not
    // count as use.
    if (serviceContainer->Count() > fresh->Count())
        throw InUse("ServiceContainer");
    serviceContainer = container ? std::move(container) : std::move(fresh);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator) {
    if (eventAggregator->SubscribersCount() > 0)
        throw InUse("EventAggregator");
    eventAggregator = aggregator ? std::move(aggregator) : std::make_shared<host::EventAggregator>();
    return *this;
}

IAppHostBuilder&
CommonAppHostBuilder::AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler) {
    if (appLifecycleHandler)
        appLifecycleDispatcher->Add(std::move(appLifecycleHandler));
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> appHostPlugin) {
    if (appHostPlugin) {
        plugins->AddPlugin(appHostPlugin);
        // The plugin is already in the hub when Setup runs, so plugins that Setup adds through
        // this builder are added after it.
        appHostPlugin->Setup(*this);
    }
    return *this;
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    // The host shares these objects with the builder: a plugin added here later still reaches the
    // host's hub.
    return std::make_shared<CommonAppHostAndroid>(serviceContainer, eventAggregator, appLifecycleDispatcher, plugins);
}

} // namespace brisklane::host
