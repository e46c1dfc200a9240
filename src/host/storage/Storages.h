#pragma once

#include "base/OrderedMap.h"
#include "host/util/Stream.h"

#include <filesystem>

namespace brisklane::host {

enum class StorageScope { Undefined, Roaming, Local, Cache };

/// Failures raise `IoError`.
class IFileSystemStorage {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystemStorage() = default;

    [[nodiscard]] virtual Path GetRootPath(StorageScope scope) = 0;
    [[nodiscard]] virtual bool FileExists(const Path& path) = 0;
    /// Empties a file that exists.
    [[nodiscard]] virtual std::unique_ptr<Stream> CreateFile(const Path& path) = 0;
    [[nodiscard]] virtual std::unique_ptr<Stream> OpenFile(const Path& path) = 0;
    /// A missing file is no error.
    virtual void DeleteFile(const Path& path) = 0;
    /// These two never overwrite: a destination that exists is an error.
    virtual void CopyFile(const Path& source, const Path& destination) = 0;
    virtual void MoveFile(const Path& source, const Path& destination) = 0;
};

class IHierarchicalFileSystemStorage : public IFileSystemStorage {
public:
    [[nodiscard]] virtual bool DirectoryExists(const Path& path) = 0;
    /// With its missing parents.
    virtual void CreateDirectory(const Path& path) = 0;
    /// With all its contents.
    virtual void DeleteDirectory(const Path& path) = 0;
};

/// The device's file system. The roots of the scopes come from the attached host. Flushing or disposing a written file
/// waits for the disk.
class CommonFileSystemStorage : public IHierarchicalFileSystemStorage {
public:
    Path GetRootPath(StorageScope scope) override;
    bool FileExists(const Path& path) override;
    std::unique_ptr<Stream> CreateFile(const Path& path) override;
    std::unique_ptr<Stream> OpenFile(const Path& path) override;
    void DeleteFile(const Path& path) override;
    void CopyFile(const Path& source, const Path& destination) override;
    void MoveFile(const Path& source, const Path& destination) override;
    bool DirectoryExists(const Path& path) override;
    void CreateDirectory(const Path& path) override;
    void DeleteDirectory(const Path& path) override;
};

class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    [[nodiscard]] virtual bool ContainsKey(const std::string& key) const = 0;
    [[nodiscard]] virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
    virtual bool Remove(const std::string& key) = 0;
    virtual void Save() = 0;

    [[nodiscard]] std::optional<std::string> TryGetValue(const std::string& key) const {
        return ContainsKey(key) ? std::optional(Get(key)) : std::nullopt;
    }
};

/// The engine's preferences. A missing key reads as an empty text; a failed `Save` raises `IoError`.
class EnginePrefsStorage final : public IKeyValueStorage {
public:
    bool ContainsKey(const std::string& key) const override;
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, std::string value) override;
    bool Remove(const std::string& key) override;
    void Save() override;
};

/// Reading a missing key raises `KeyNotFoundError`.
class InMemoryKeyValueStorage final : public IKeyValueStorage {
public:
    bool ContainsKey(const std::string& key) const override { return values.Contains(key); }
    std::string Get(const std::string& key) const override { return values.At(key); }
    void Set(const std::string& key, std::string value) override { values[key] = std::move(value); }
    bool Remove(const std::string& key) override { return values.Remove(key); }
    void Save() override {}

private:
    OrderedMap<std::string, std::string> values;
};

} // namespace brisklane::host
