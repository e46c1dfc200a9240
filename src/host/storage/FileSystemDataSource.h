#pragma once

#include "host/storage/DataSource.h"
#include "host/storage/Storages.h"

namespace brisklane::host {

/// For "Player.dat": that file, "Player_bak.dat" and "Player_tmp.dat". Without backups all three name the first.
enum class DataSourceFileKind { Actual, Backup, Temp };
enum class DataSourceBackupMode { Disabled, KeepPreviousCopy };

/// Keeps a model in a file that holds exactly what the serializer writes. With `KeepPreviousCopy` a save goes through
/// the temporary file and keeps the version before it, which is read when the actual file is missing or damaged. A save
/// after such a load replaces the damaged file and leaves the backup as it was.
class FileSystemDataSourceBase : public DataSourceBase {
public:
    /// A relative path is taken from the root of the scope, when it is first needed.
    FileSystemDataSourceBase(const Type& modelType, std::string identifier, std::filesystem::path path,
                             std::shared_ptr<IFileSystemStorage> storage, std::shared_ptr<ISerializer> serializer,
                             StorageScope scope, DataSourceBackupMode backupMode);
    FileSystemDataSourceBase(const Type& modelType, std::filesystem::path path,
                             std::shared_ptr<IFileSystemStorage> storage, std::shared_ptr<ISerializer> serializer,
                             StorageScope scope, DataSourceBackupMode backupMode)
        : FileSystemDataSourceBase(modelType, "", std::move(path), std::move(storage), std::move(serializer), scope,
                                   backupMode) {}

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }
    [[nodiscard]] StorageScope Scope() const { return scope; }
    [[nodiscard]] DataSourceBackupMode BackupMode() const { return backupMode; }
    [[nodiscard]] IFileSystemStorage& Storage() const { return *storage; }
    [[nodiscard]] ISerializer& Serializer() const { return *serializer; }

    bool IsExists() override;
    [[nodiscard]] bool Exists(DataSourceFileKind kind) { return storage->FileExists(GetAbsolutePath(kind)); }
    void Delete() override;
    void Delete(DataSourceFileKind kind) { storage->DeleteFile(GetAbsolutePath(kind)); }
    /// That file's model, or null, without attaching it to the source.
    [[nodiscard]] std::shared_ptr<host::DataModel> Peek(DataSourceFileKind kind) { return Prepare(Read(kind)); }

private:
    ObjectRef LoadDataModel() override;
    /// A failure to move or delete a file is raised.
    bool SaveDataModel(const ObjectRef& data) override;

    [[nodiscard]] bool KeepsBackup() const;
    std::filesystem::path GetAbsolutePath(DataSourceFileKind kind);
    ObjectRef Read(DataSourceFileKind kind);
    bool Write(DataSourceFileKind kind, const ObjectRef& data);

    std::filesystem::path path;
    std::filesystem::path absolutePath;
    std::shared_ptr<IFileSystemStorage> storage;
    std::shared_ptr<ISerializer> serializer;
    StorageScope scope;
    DataSourceBackupMode backupMode;
    /// The last load found the actual file unreadable and took the backup, which the next save keeps.
    bool actualIsDamaged = false;
};

template <class T>
using FileSystemDataSource = TypedDataSource<FileSystemDataSourceBase, T>;

} // namespace brisklane::host
