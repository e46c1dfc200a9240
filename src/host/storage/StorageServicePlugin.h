#pragma once

#include "host/storage/StorageService.h"

namespace brisklane::host {

/// Gives a host its storage service, which is the first to hear of a launch and the last to hear of a pause.
class StorageServicePlugin final : public IAppHostPlugin {
public:
    explicit StorageServicePlugin(StorageServiceConfig config = {}) : config(std::move(config)) {}

    [[nodiscard]] StorageServiceConfig& Config() { return config; }

    AppHostLayer Layer() const override { return AppHostLayer::PostInternal; }
    void Setup(IAppHostBuilder&) override {}
    Task<> ConfigureAsync(IAppHost& appHost) override;
    Task<> RunAsync(IAppHost& appHost) override;

private:
    StorageServiceConfig config;
};

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder);
/// Lets a game add sources or replace the factory before the host starts.
IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                         const std::function<void(StorageServiceConfig&)>& action);

} // namespace brisklane::host
