/*
 * Implements file storage on Linux system calls and std::filesystem, and key-value storage on the
 * engine's preferences. File methods take paths as given, so a caller fetches a root from
 * GetRootPath and joins its own names to it. Opened files come back as a FileStream, which owns
 * its descriptor until it is disposed or destroyed. Failed file operations go through Check or
 * Checked, which turn an error code or errno into an IoError that names the path.
 */
#include "host/storage/Storages.h"

#include "engine/app/Preferences.h"
#include "host/storage/StorageService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace brisklane::host {
namespace {

namespace fs = std::filesystem;

void Check(const fs::path& path, std::error_code error) {
    if (error)
        throw IoError(path.string() + ": " + error.message());
}

/// Passes on the result of a system call, unless it failed.
template <class T>
T Checked(const fs::path& path, T result) {
    // errno must still belong to the call that produced the result, so no other call may come
    // between the two.
    if (result < 0)
        Check(path, {errno, std::generic_category()});
    return result;
}

class FileStream final : public Stream {
public:
    // The path is declared before the descriptor and so is initialised first, which the open call
    // and its error text depend on. A failed open throws from here, and then there is no
    // descriptor to close.
    FileStream(fs::path filePath, int flags)
        : path(std::move(filePath)), isWritable(flags & O_RDWR),
          descriptor(Checked(path, ::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    FileStream(const FileStream&) = delete;
    // Closes without waiting for the disk and drops any error, since a destructor must not throw.
    // Only Flush and Dispose report a failed sync.
    ~FileStream() override {
        if (IsOpen())
            ::close(descriptor);
    }

    bool CanRead() const override { return IsOpen(); }
    bool CanWrite() const override { return IsOpen() && isWritable; }
    bool CanSeek() const override { return IsOpen(); }

    size_t Read(std::span<char> buffer) override {
        return Checked(path, ::read(descriptor, buffer.data(), buffer.size()));
    }
    void Write(std::string_view bytes) override {
        // One call may take only a part: if 6 of 10 bytes are written, the loop goes on with the
        // last 4.
        while (!bytes.empty())
            bytes.remove_prefix(Checked(path, ::write(descriptor, bytes.data(), bytes.size())));
    }
    void Flush() override {
        if (CanWrite())
            Checked(path, ::fsync(descriptor));
    }
    void Dispose() override {
        Flush();
        // The descriptor becomes -1 before the close is checked, so the destructor does not repeat
        // a failed close and a second Dispose does nothing. If Flush throws, the file stays open
        // until the destructor runs.
        if (IsOpen())
            Checked(path, ::close(std::exchange(descriptor, -1)));
    }

    std::int64_t Length() const override {
        struct stat status {};
        Checked(path, ::fstat(descriptor, &status));
        return status.st_size;
    }
    void SetLength(std::int64_t length) override { Checked(path, ::ftruncate(descriptor, length)); }
    std::int64_t Position() const override { return Checked(path, ::lseek(descriptor, 0, SEEK_CUR)); }
    void SetPosition(std::int64_t position) override { Checked(path, ::lseek(descriptor, position, SEEK_SET)); }

private:
    [[nodiscard]] bool IsOpen() const { return descriptor >= 0; }

    fs::path path;
    bool isWritable;
    int descriptor;
};

} // namespace

fs::path CommonFileSystemStorage::GetRootPath(StorageScope scope) {
    return AppHost::RequireInstance()->StorageService().GetScopeLocation(scope);
}

bool CommonFileSystemStorage::FileExists(const Path& path) {
    // A path that cannot be examined counts as no file, not as an error.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::unique_ptr<Stream> CommonFileSystemStorage::CreateFile(const Path& path) {
    return std::make_unique<FileStream>(path, O_RDWR | O_CREAT | O_TRUNC);
}

std::unique_ptr<Stream> CommonFileSystemStorage::OpenFile(const Path& path) {
    return std::make_unique<FileStream>(path, O_RDONLY);
}

void CommonFileSystemStorage::DeleteFile(const Path& path) {
    const int result = ::unlink(path.c_str());
    // After a success errno may hold an old value, which does no harm because the result is 0
    // either way. A failure is swallowed only for ENOENT.
    if (errno != ENOENT)
        Checked(path, result);
}

void CommonFileSystemStorage::CopyFile(const Path& source, const Path& destination) {
    std::error_code error;
    // Without options, copy_file reports an existing destination as an error.
    fs::copy_file(source, destination, error);
    Check(destination, error);
}

void CommonFileSystemStorage::MoveFile(const Path& source, const Path& destination) {
    int result = ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE);
    // Some file systems do not know the flag; they say so only after the destination has been found missing.
    if (result < 0 && errno == EINVAL)
        result = ::rename(source.c_str(), destination.c_str());
    Checked(destination, result);
}

bool CommonFileSystemStorage::DirectoryExists(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void CommonFileSystemStorage::CreateDirectory(const Path& path) {
    std::error_code error;
    // A directory that is already there leaves the error clear, so the call can be repeated.
    fs::create_directories(path, error);
    Check(path, error);
}

void CommonFileSystemStorage::DeleteDirectory(const Path& path) {
    std::error_code error;
    // A missing directory counts as nothing removed and leaves the error clear.
    fs::remove_all(path, error);
    Check(path, error);
}

bool EnginePrefsStorage::ContainsKey(const std::string& key) const {
    return Preferences::Current().HasKey(key);
}

std::string EnginePrefsStorage::Get(const std::string& key) const {
    return Preferences::Current().GetString(key);
}

void EnginePrefsStorage::Set(const std::string& key, std::string value) {
    Preferences::Current().SetString(key, std::move(value));
}

bool EnginePrefsStorage::Remove(const std::string& key) {
    // Has to be asked before the deletion, after which the key is gone.
    const bool existed = ContainsKey(key);
    Preferences::Current().DeleteKey(key);
    return existed;
}

void EnginePrefsStorage::Save() {
    if (!Preferences::Current().Save())
        throw IoError("The preferences could not be written.");
}

} // namespace brisklane::host
