#pragma once

#include "base/Namespace.h"

#include <filesystem>
#include <optional>
#include <string>

namespace brisklane::core {

enum class PathPatternType { File = 1, Directory = 2 };

/// File paths and file URLs as text.
namespace PathUtils {

inline constexpr std::string_view WwwFilePrefix = "file://";
inline constexpr std::string_view WwwJarPrefix = "jar:";

/// The streaming-assets folder.
[[nodiscard]] std::string GetDataRoot();
[[nodiscard]] std::string GetStreamingAssetsFile(std::string_view fileName,
                                                 std::optional<std::string_view> extension = {});
[[nodiscard]] std::string GetStreamingAssetsCsv(std::string_view fileName);
[[nodiscard]] std::string GetStreamingAssetsPng(std::string_view fileName);
[[nodiscard]] std::string GetStreamingAssetsCaf(std::string_view fileName);

/// A rooted component replaces the path.
[[nodiscard]] std::string AppendPathComponent(std::string_view path, std::string_view pathComponent);
[[nodiscard]] std::string AppendPathExtension(std::string_view path, std::string_view pathExtension);
/// These put their prefix in front, unless the path contains it anywhere.
[[nodiscard]] std::string AppendWwwFilePrefix(std::string_view path);
[[nodiscard]] std::string AppendWwwJarPrefix(std::string_view path);

/// These give the empty text when there is nothing to remove.
[[nodiscard]] std::string RemoveLastPathComponent(std::string_view path);
[[nodiscard]] std::string RemovePathExtension(std::string_view path);

/// Only puts the text in double quotes. That is not safe to hand to a shell.
[[nodiscard]] std::string ShellString(std::string_view text);
/// Joins the pieces between slashes and backslashes with single slashes; leading and trailing ones go.
[[nodiscard]] std::string ValidatePathSeparators(std::string_view path);

/// Searches the content folder for a path that ends with the pattern, whose last piece may hold `*` and `?`. Gives the
/// first in alphabetical order, or the empty text.
[[nodiscard]] std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType);
/// Whether the folder's path ends with the pattern's folders.
[[nodiscard]] bool IsDirectoryInDirectoriesPattern(const std::filesystem::path& directory,
                                                   std::string_view directoriesPattern);

} // namespace PathUtils
} // namespace brisklane::core
