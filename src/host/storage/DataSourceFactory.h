#pragma once

#include "host/storage/DataSource.h"
#include "host/storage/Storages.h"

namespace brisklane::host {

/// Makes the sources of models that have none of their own. An empty identifier stands for the model's simple name.
class IDataSourceFactory {
public:
    using Source = std::shared_ptr<IDataSource>;

    virtual ~IDataSourceFactory() = default;

    [[nodiscard]] virtual Source CreateDefaultDataSource(const Type& modelType, std::string identifier) = 0;
    [[nodiscard]] virtual Source CreateDefaultKeyValueDataSource(const Type& modelType, std::string identifier,
                                                                 std::string key) = 0;
    [[nodiscard]] virtual Source CreateDefaultFileSystemDataSource(const Type& modelType, std::string identifier,
                                                                   std::filesystem::path path, StorageScope scope) = 0;

    template <std::derived_from<DataModel> T>
    [[nodiscard]] Source CreateDefaultDataSource(std::string identifier = {}) {
        return CreateDefaultDataSource(TypeOf<T>(), std::move(identifier));
    }
    template <std::derived_from<DataModel> T>
    [[nodiscard]] Source CreateDefaultKeyValueDataSource(std::string key, std::string identifier = {}) {
        return CreateDefaultKeyValueDataSource(TypeOf<T>(), std::move(identifier), std::move(key));
    }
    template <std::derived_from<DataModel> T>
    [[nodiscard]] Source CreateDefaultFileSystemDataSource(std::filesystem::path path, StorageScope scope,
                                                           std::string identifier = {}) {
        return CreateDefaultFileSystemDataSource(TypeOf<T>(), std::move(identifier), std::move(path), scope);
    }
};

/// Files are BSON with a backup, by default "<identifier>.dat" in `Roaming`; entries are JSON in the preferences.
class DataSourceFactory : public IDataSourceFactory {
public:
    using IDataSourceFactory::CreateDefaultDataSource;
    using IDataSourceFactory::CreateDefaultFileSystemDataSource;
    using IDataSourceFactory::CreateDefaultKeyValueDataSource;

    Source CreateDefaultDataSource(const Type& modelType, std::string identifier) override;
    Source CreateDefaultKeyValueDataSource(const Type& modelType, std::string identifier, std::string key) override;
    Source CreateDefaultFileSystemDataSource(const Type& modelType, std::string identifier, std::filesystem::path path,
                                             StorageScope scope) override;

    /// For derived factories; this one never falls back.
    bool allowFallbackToEnginePrefs = false;
};

} // namespace brisklane::host
