/*
 * Declares the builder that holds the four shared parts of a host: container, event aggregator,
 * lifecycle dispatcher and plugin hub. Each part has a default from construction on, so the
 * accessors work before any setter is called, and Build passes all four to the new host.
 */
#pragma once

#include "host/app/AppHostPluginsHub.h"

namespace brisklane::host {

class CommonAppHostBuilder final : public IAppHostBuilder {
public:
    using IAppHostBuilder::GetPlugin;

    IServiceContainer& ServiceContainer() override { return *serviceContainer; }
    IAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) override;
    IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler) override;
    IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> appHostPlugin) override;
    std::shared_ptr<IAppHostPlugin> GetPlugin(const Type& pluginType) const override {
        return plugins->GetPlugin(pluginType);
    }
    std::shared_ptr<IAppHost> Build() override;

    // The reference belongs to the current aggregator and does not follow a later
    // SetEventAggregator, so fetch it again after a change.
    [[nodiscard]] IEventAggregator& EventAggregator() const { return *eventAggregator; }
    /// Refused once the current one has a subscriber. Null goes back to a default one.
    IAppHostBuilder& SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator);

private:
    std::shared_ptr<IServiceContainer> serviceContainer = std::make_shared<host::ServiceContainer>();
    std::shared_ptr<IEventAggregator> eventAggregator = std::make_shared<host::EventAggregator>();
    std::shared_ptr<AppLifecycleDispatcher> appLifecycleDispatcher = std::make_shared<AppLifecycleDispatcher>();
    std::shared_ptr<AppHostPluginsHub> plugins = std::make_shared<AppHostPluginsHub>();
};

} // namespace brisklane::host
