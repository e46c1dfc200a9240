#pragma once

#include "host/app/AppHost.h"
#include "host/storage/DataSourceFactory.h"
#include "host/storage/DataSourceHub.h"

namespace brisklane::host {

class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// These two raise `InvalidOperationError` until the storage plug-in has run.
    [[nodiscard]] virtual IDataSourceHub& DataSources() const = 0;
    [[nodiscard]] virtual IDataSourceFactory& DataSourceFactory() const = 0;
    [[nodiscard]] virtual std::filesystem::path GetScopeLocation(StorageScope scope) = 0;
};

/// The running service shares both objects with its configuration.
struct StorageServiceConfig {
    const std::shared_ptr<IDataSourceHub> dataSources = std::make_shared<DataSourceHub>();
    std::shared_ptr<IDataSourceFactory> dataSourceFactory = std::make_shared<DataSourceFactory>();
};

/// Saves every source when the application pauses, which it also does before it quits.
class StorageServiceBase : public IStorageService, public IAppLifecycleHandler {
public:
    static constexpr std::string_view RoamingDirectory = "Roaming";
    static constexpr std::string_view LocalDirectory = "Local";
    static constexpr std::string_view CacheDirectory = "Cache";

    IDataSourceHub& DataSources() const override { return *Config().dataSources; }
    IDataSourceFactory& DataSourceFactory() const override { return *Config().dataSourceFactory; }
    void OnAppLaunch() override {}
    void OnAppResume() override {}
    void OnAppPause() override { DataSources().SaveAll(); }
    void OnAppQuit() override {}

    /// For the storage plug-in.
    Task<> RunAsync(const StorageServiceConfig& startConfig);

protected:
    [[nodiscard]] static std::filesystem::path GetScopeDefaultLocation(const std::filesystem::path& rootPath,
                                                                       StorageScope scope);

private:
    [[nodiscard]] const StorageServiceConfig& Config() const;

    std::optional<StorageServiceConfig> config;
};

/// Asks the Java side for its folders, once each.
class StorageServiceAndroid final : public StorageServiceBase {
public:
    std::filesystem::path GetScopeLocation(StorageScope scope) override;
    const std::string& InternalStoragePath();
    const std::string& CacheStoragePath();

private:
    std::string internalStoragePath;
    std::string cacheStoragePath;
};

/// Uses the engine's folders.
class StorageServiceGeneric final : public StorageServiceBase {
public:
    std::filesystem::path GetScopeLocation(StorageScope scope) override;
};

} // namespace brisklane::host
