#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brisklane::tools {

struct BuildSettings {
    std::filesystem::path sourceFolder;
    std::filesystem::path outputFolder;
    /// Copied into Fonts/.
    std::vector<std::filesystem::path> fonts;
    /// Identifies the builder's own code: what another version built is built again.
    std::string builderVersion;
};

struct BuildReport {
    /// The sources that were built in this run, sorted.
    std::vector<std::string> built;
    /// Each reads "file: field: problem".
    std::vector<std::string> errors;
};

/// Brings the output folder up to date: builds, in parallel, each source whose inputs have changed in content, and
/// deletes what an earlier run built from sources that are gone. A bad source does not stop the others.
[[nodiscard]] BuildReport BuildContent(const BuildSettings& settings);

/// A fingerprint that tells whether the bytes of a file have changed; empty if there is no such file.
[[nodiscard]] std::string Fingerprint(const std::filesystem::path& file);

} // namespace brisklane::tools
