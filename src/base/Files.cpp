#include "base/Files.h"

#include "base/Errors.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace brisklane::base {
namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    [[nodiscard]] bool IsOpen() const { return number >= 0; }
    [[nodiscard]] int Number() const { return number; }
    bool Close() { return !IsOpen() || ::close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

IoError Failure(std::string_view action, const std::filesystem::path& path, int code) {
    return IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code)));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(written < 0 ? 0 : written);
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (!file.IsOpen())
        throw Failure("read", path, errno);

    std::string bytes;
    std::array<char, 65536> buffer;
    while (const ssize_t count = ::read(file.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR)
            throw Failure("read", path, errno);
        bytes.append(buffer.data(), count < 0 ? 0 : count);
    }
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    const auto folder = path.has_parent_path() ? path.parent_path() : ".";
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error)
        throw Failure("write", path, error.value());

    const bool isSynced = durability == Durability::Disk;
    const std::string temporary = path.string() + ".tmp";
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !WriteAll(file, bytes) || (isSynced && ::fsync(file.Number()) != 0) || !file.Close() ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        throw Failure("write", path, code);
    }
    if (!isSynced)
        return;
    if (const Descriptor directory(folder, O_RDONLY | O_DIRECTORY); directory.IsOpen())
        ::fsync(directory.Number());
}

} // namespace brisklane::base
