#pragma once

#include "base/Namespace.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisklane::base {

/// The file's bytes, or nothing when it does not exist. Any other failure raises `IoError`.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a temporary beside `path`, syncs it and renames it over `path`, making the folder if need be. A reader sees
/// the old bytes or the new, never a mix. A failure raises `IoError` and leaves the old file as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace brisklane::base
