/*
 * Builds and takes apart paths as plain text, and finds a file or folder by the tail of its path.
 * The streaming-assets getters run from the data root through AppendPathComponent and, when an
 * extension is given, AppendPathExtension. FindPathByPattern brings its pattern into the form that
 * ValidatePathSeparators gives before anything else, because the folder test after it compares
 * text. The search walks the disk on each call, and no result is kept.
 */
#include "core/util/PathUtils.h"

#include "core/util/CustomDebug.h"
#include "engine/app/Application.h"

#include <fnmatch.h>

#include <set>

namespace brisklane::core::PathUtils {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CsvExtension = "csv";
constexpr std::string_view PngExtension = "png";
constexpr std::string_view CafExtension = "caf";

std::string WithPrefix(std::string_view prefix, std::string_view path) {
    return fmt::format("{}{}", path.find(prefix) == std::string_view::npos ? prefix : "", path);
}

/// What precedes the last mark; one in the last place does not count.
std::string Before(char mark, std::string_view path) {
    // The search starts at the second-last character, so "a/b/" gives "a" and not "a/b". The
    // length test comes first because `size() - 2` would wrap round for a shorter text.
    const size_t place = path.size() < 2 ? std::string_view::npos : path.rfind(mark, path.size() - 2);
    return place == std::string_view::npos ? "" : std::string(path.substr(0, place));
}

} // namespace

std::string GetDataRoot() {
    return Application::StreamingAssetsPath();
}

std::string GetStreamingAssetsFile(std::string_view fileName, std::optional<std::string_view> extension) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extension ? AppendPathExtension(path, *extension) : path;
}

std::string GetStreamingAssetsCsv(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CsvExtension);
}

std::string GetStreamingAssetsPng(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, PngExtension);
}

std::string GetStreamingAssetsCaf(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CafExtension);
}

std::string AppendPathComponent(std::string_view path, std::string_view pathComponent) {
    // Joining an empty component would add a trailing slash, so the path is returned as it is.
    return pathComponent.empty() ? fs::path(path) : fs::path(path) / pathComponent;
}

std::string AppendPathExtension(std::string_view path, std::string_view pathExtension) {
    return fmt::format("{}.{}", path, pathExtension);
}

std::string AppendWwwFilePrefix(std::string_view path) {
    return WithPrefix(WwwFilePrefix, path);
}

std::string AppendWwwJarPrefix(std::string_view path) {
    return WithPrefix(WwwJarPrefix, path);
}

std::string RemoveLastPathComponent(std::string_view path) {
    return Before('/', path);
}

std::string RemovePathExtension(std::string_view path) {
    return Before('.', path);
}

std::string ShellString(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

std::string ValidatePathSeparators(std::string_view path) {
    auto pieces = Split(ReplaceAll(path, "\\", "/"), '/');
    // Doubled, leading and trailing separators leave empty pieces, so "/a//b/" becomes "a/b". A
    // rooted path therefore comes out without its root.
    std::erase(pieces, "");
    return fmt::to_string(fmt::join(pieces, "/"));
}

std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType) {
    const std::string pattern = ValidatePathSeparators(pathPattern);
    // A pattern made only of separators is empty by now as well, and ends here without a walk of
    // the disk.
    if (pattern.empty())
        return {};
    const bool wantsFolder = pathPatternType == PathPatternType::Directory;
    if (!wantsFolder && pathPatternType != PathPatternType::File) {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return {};
    }

    const fs::path name = fs::path(pattern).filename();
    // For a file, "levels/l*.csv" splits into the name "l*.csv" and the folders "levels". A bare
    // file name leaves `folders` empty, which accepts a file in any folder.
    const std::string folders = wantsFolder ? pattern : RemoveLastPathComponent(pattern);
    // The order of a directory walk is unspecified; the sorted set makes the choice among several
    // matches repeatable.
    std::set<fs::path> matches;
    for (const auto& entry : fs::recursive_directory_iterator(Application::StreamingAssetsPath().parent_path())) {
        const fs::path& path = entry.path();
        if (entry.is_directory() == wantsFolder && fnmatch(name.c_str(), path.filename().c_str(), 0) == 0 &&
            IsDirectoryInDirectoriesPattern(wantsFolder ? path : path.parent_path(), folders))
            matches.insert(path);
    }
    if (matches.size() > 1)
        CustomDebug::LogWarning("Found multiple paths with pattern: " + pattern +
                                ". It may leads to inconsistent results!");
    return matches.empty() ? "" : *matches.begin();
}

// The slash put before both texts makes whole names match: "levels" fits "/x/levels" but not
// "/x/mylevels". The pattern is not normalised here, so it must come without leading or trailing
// slashes.
bool IsDirectoryInDirectoriesPattern(const fs::path& directory, std::string_view directoriesPattern) {
    return directoriesPattern.empty() ||
           ("/" + ValidatePathSeparators(directory.string())).ends_with(fmt::format("/{}", directoriesPattern));
}

} // namespace brisklane::core::PathUtils
