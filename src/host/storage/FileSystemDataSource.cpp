#include "host/storage/FileSystemDataSource.h"

#include "base/Text.h"

namespace brisklane::host {
namespace {

using enum DataSourceFileKind;

std::string Failure(std::string_view action, const std::filesystem::path& file) {
    return fmt::format("Failed to {} file '{}'. See below for details.", action, file.string());
}

} // namespace

FileSystemDataSourceBase::FileSystemDataSourceBase(const Type& modelType, std::string identifier,
                                                   std::filesystem::path path,
                                                   std::shared_ptr<IFileSystemStorage> storage,
                                                   std::shared_ptr<ISerializer> serializer, StorageScope scope,
                                                   DataSourceBackupMode backupMode)
    : DataSourceBase(modelType, std::move(identifier)), path(std::move(path)), storage(std::move(storage)),
      serializer(std::move(serializer)), scope(Path().is_absolute() ? StorageScope::Undefined : scope),
      backupMode(backupMode) {
    if (Trim(Path().native()).empty())
        throw ArgumentNullError("path");
    if (!this->storage || !this->serializer)
        throw ArgumentNullError(this->storage ? "serializer" : "storage");
}

bool FileSystemDataSourceBase::IsExists() {
    const bool keepsBackup = KeepsBackup();
    return Exists(Actual) || (keepsBackup && Exists(Backup));
}

void FileSystemDataSourceBase::Delete() {
    if (!KeepsBackup())
        return Delete(Actual);
    for (const auto kind : {Temp, Actual, Backup})
        Delete(kind);
}

ObjectRef FileSystemDataSourceBase::LoadDataModel() {
    const bool keepsBackup = KeepsBackup();
    const ObjectRef data = Read(Actual);
    actualIsDamaged = !data && keepsBackup && Exists(Actual);
    return data || !keepsBackup ? data : Read(Backup);
}

bool FileSystemDataSourceBase::SaveDataModel(const ObjectRef& data) {
    if (!KeepsBackup())
        return Write(Actual, data);
    if (!Write(Temp, data))
        return false;
    // A copy that could not be read must not push out the one that could.
    if (actualIsDamaged) {
        Delete(Actual);
    } else if (Exists(Actual)) {
        Delete(Backup);
        storage->MoveFile(GetAbsolutePath(Actual), GetAbsolutePath(Backup));
    }
    storage->MoveFile(GetAbsolutePath(Temp), GetAbsolutePath(Actual));
    actualIsDamaged = false;
    return true;
}

bool FileSystemDataSourceBase::KeepsBackup() const {
    if (backupMode != DataSourceBackupMode::Disabled && backupMode != DataSourceBackupMode::KeepPreviousCopy)
        throw NotSupportedError(fmt::format("Backup mode '{}' is not supported.", EnumName(backupMode)));
    return backupMode == DataSourceBackupMode::KeepPreviousCopy;
}

std::filesystem::path FileSystemDataSourceBase::GetAbsolutePath(DataSourceFileKind kind) {
    if (absolutePath.empty())
        absolutePath = scope == StorageScope::Undefined ? path : storage->GetRootPath(scope) / path;
    if (kind == Actual || backupMode == DataSourceBackupMode::Disabled)
        return absolutePath;
    if (kind != Backup && kind != Temp)
        throw NotSupportedError(fmt::format("File kind '{}' is not supported.", EnumName(kind)));
    return absolutePath.parent_path() / fmt::format("{}_{}{}", absolutePath.stem().string(),
                                                    kind == Backup ? "bak" : "tmp", absolutePath.extension().string());
}

ObjectRef FileSystemDataSourceBase::Read(DataSourceFileKind kind) {
    const auto file = GetAbsolutePath(kind);
    if (!storage->FileExists(file))
        return nullptr;
    try {
        if (const auto data = TryDeserialize(*serializer, *storage->OpenFile(file)))
            return *data;
        LogUnsupported(*serializer);
    } catch (const IoError&) {
        LogFailure(Failure("load", file));
    } catch (const std::exception&) {
        LogFailure(Failure("deserialize object from", file));
    }
    return nullptr;
}

bool FileSystemDataSourceBase::Write(DataSourceFileKind kind, const ObjectRef& data) {
    const auto file = GetAbsolutePath(kind);
    auto* folders = dynamic_cast<IHierarchicalFileSystemStorage*>(storage.get());
    if (folders && file.has_parent_path() && !folders->DirectoryExists(file.parent_path()))
        folders->CreateDirectory(file.parent_path());
    try {
        // Serialized first: creating the file empties what may be the only copy.
        if (const auto bytes = TrySerializeToBytes(*serializer, data)) {
            const auto stream = storage->CreateFile(file);
            stream->Write(*bytes);
            stream->Dispose();
            return true;
        }
        LogUnsupported(*serializer);
    } catch (const IoError&) {
        LogFailure(Failure("save", file));
    } catch (const std::exception&) {
        LogFailure(Failure("serialize object to", file));
    }
    return false;
}

} // namespace brisklane::host
