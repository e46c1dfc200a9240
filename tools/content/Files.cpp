/*
 * Reads files, replaces them whole and runs other programs, reporting failures as ContentError.
 * RunProgram gives the child temporary files for its three standard streams, waits for it to end
 * and then reads what it left there.
 */
#include "tools/content/Files.h"

#include "tools/content/ContentError.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace brisklane::tools {
namespace {

/// A nameless file that stands in for a pipe, so that neither side can block the other.
class Spool {
public:
    explicit Spool(std::string_view bytes = {}) {
        if (!file || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()))
            throw ContentError("cannot write a temporary file");
        // Rewinding also flushes what is buffered. The child shares this file position, so without
        // it the child would start reading at the end of its input.
        std::rewind(file.get());
    }

    [[nodiscard]] int Descriptor() const { return fileno(file.get()); }

    [[nodiscard]] std::string Read() const {
        std::string bytes;
        std::array<char, 1 << 16> buffer;
        while (true) {
            // Reads at an explicit offset, because the child's writes have moved the shared
            // position to the end of the file.
            const auto count = pread(Descriptor(), buffer.data(), buffer.size(), static_cast<off_t>(bytes.size()));
            if (count <= 0)
                return bytes;
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), &std::fclose};
};

} // namespace

std::string ReadBytes(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError(fmt::format("cannot read {}", file.string()));
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which is harmless here: the result is an empty
    // string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Of its own, since two jobs may write one file at once when two sources claim it.
    static std::atomic<unsigned> writes = 0;
    // The temporary file lies beside its target, because a rename replaces a file in one step only
    // within a file system. Readers thus see the old content or the new, not a part.
    const auto temporary = fmt::format("{}.{}.{}.part", file.string(), getpid(), writes++);
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the check has to come after it.
    stream.close();
    if (!stream)
        throw ContentError(fmt::format("cannot write {}", file.string()));
    std::filesystem::rename(temporary, file);
}

std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input) {
    std::vector<char*> pointers;
    // The strings are not copied; they belong to `arguments`, which outlives the call. The spawn
    // interface wants pointers to non-const characters but does not write through them, and a null
    // pointer ends the list.
    for (const auto& argument : arguments)
        pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);

    const Spool in(input), out, errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number itself instead of setting errno.
    const int failure = posix_spawnp(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw ContentError(fmt::format("cannot start {}; scripts/setup installs it", arguments.front()));

    int status = 0;
    // A child ended by a signal has no exit status and counts as failed too.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw ContentError(fmt::format("{} failed: {}", arguments.front(), errors.Read()));
    return out.Read();
}

} // namespace brisklane::tools
