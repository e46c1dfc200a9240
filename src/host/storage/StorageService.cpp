/*
 * Works out the folder behind a storage scope and holds the configuration that the running service
 * hands out. RunAsync must come before DataSources, DataSourceFactory or a pause, since these go
 * through Config, while GetScopeLocation needs no configuration and works earlier. The Android
 * service takes its roots from Java and the generic one from the engine. Both append a fixed
 * folder name to the root, except for the cache, which has a root of its own.
 */
#include "host/storage/StorageService.h"

#include "engine/app/Application.h"
#include "engine/java/JavaClass.h"

namespace brisklane::host {
namespace {

const std::string& AskOnce(std::string& cached, std::string_view method) {
    // An empty answer is not kept, so the next call asks Java again.
    if (cached.empty())
        cached = JavaClass("org.corvane.foundation.storage.StorageService").CallStatic<std::string>(method);
    return cached;
}

} // namespace

Task<> StorageServiceBase::RunAsync(const StorageServiceConfig& startConfig) {
    // The const member of the configuration rules out assignment, so emplace builds a new copy,
    // also on a second run.
    config.emplace(startConfig);
    return {};
}

std::filesystem::path StorageServiceBase::GetScopeDefaultLocation(const std::filesystem::path& rootPath,
                                                                  StorageScope scope) {
    switch (scope) {
    case StorageScope::Roaming: return rootPath / RoamingDirectory;
    case StorageScope::Local: return rootPath / LocalDirectory;
    case StorageScope::Cache: return rootPath / CacheDirectory;
    default: throw NotImplementedError("Unable to determine a root path for storage scope '$" + EnumName(scope) + "'");
    }
}

const StorageServiceConfig& StorageServiceBase::Config() const {
    if (!config)
        throw InvalidOperationError("The storage service is not running yet.");
    return *config;
}

std::filesystem::path StorageServiceAndroid::GetScopeLocation(StorageScope scope) {
    return scope == StorageScope::Cache ? std::filesystem::path(CacheStoragePath())
                                        : GetScopeDefaultLocation(InternalStoragePath(), scope);
}

const std::string& StorageServiceAndroid::InternalStoragePath() {
    return AskOnce(internalStoragePath, "getInternalStoragePath");
}

const std::string& StorageServiceAndroid::CacheStoragePath() {
    return AskOnce(cacheStoragePath, "getCacheStoragePath");
}

std::filesystem::path StorageServiceGeneric::GetScopeLocation(StorageScope scope) {
    return scope == StorageScope::Cache ? Application::TemporaryCachePath()
                                        : GetScopeDefaultLocation(Application::PersistentDataPath(), scope);
}

} // namespace brisklane::host
