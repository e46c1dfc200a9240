#include "host/storage/DataSourceFactory.h"

#include "host/storage/FileSystemDataSource.h"
#include "host/storage/KeyValueDataSource.h"

namespace brisklane::host {

IDataSourceFactory::Source DataSourceFactory::CreateDefaultDataSource(const Type& modelType, std::string identifier) {
    const std::string path =
        DataSourceUtilities::GetPathFromIdentifier(identifier.empty() ? modelType.Name() : identifier);
    return CreateDefaultFileSystemDataSource(modelType, std::move(identifier), path, StorageScope::Roaming);
}

IDataSourceFactory::Source DataSourceFactory::CreateDefaultKeyValueDataSource(const Type& modelType,
                                                                              std::string identifier, std::string key) {
    return std::make_shared<KeyValueDataSourceBase>(modelType, std::move(identifier), std::move(key),
                                                    std::make_shared<EnginePrefsStorage>(),
                                                    std::make_shared<JsonTextSerializer>());
}

IDataSourceFactory::Source DataSourceFactory::CreateDefaultFileSystemDataSource(const Type& modelType,
                                                                                std::string identifier,
                                                                                std::filesystem::path path,
                                                                                StorageScope scope) {
    return std::make_shared<FileSystemDataSourceBase>(
        modelType, std::move(identifier), std::move(path), std::make_shared<CommonFileSystemStorage>(),
        std::make_shared<BsonSerializer>(), scope, DataSourceBackupMode::KeepPreviousCopy);
}

} // namespace brisklane::host
