#pragma once

#include "base/Namespace.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisklane::base {

/// The file's bytes, or nothing when it does not exist. Any other failure raises `IoError`.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// How far a written file is safe when `ReplaceFile` returns.
enum class Durability {
    /// On the disk, so that it outlives a crash of the machine.
    Disk,
    /// In place for every reader, and so outliving the process, but a crash of the machine may lose it until the
    /// system writes it out. It saves a wait for the disk, which can take tens of milliseconds.
    Process,
};

/// Writes a temporary beside `path` and renames it over `path`, making the folder if need be. A reader sees the old
/// bytes or the new, never a mix. A failure raises `IoError` and leaves the old file as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability = Durability::Disk);

} // namespace brisklane::base
