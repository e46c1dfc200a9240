#pragma once

#include "base/Guid.h"

#include <filesystem>

namespace brisklane::tests {

/// An empty folder that is removed with all its contents.
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directories(path); }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("brisklane-" + Guid::New().ToString());
};

} // namespace brisklane::tests
