#pragma once

#include "base/Lifetime.h"
#include "engine/java/JavaValue.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace brisklane::desktop {

/// While it lives, writes one JSON line `{"class", "method", "args"}` for each call to the Java side.
class JavaTrace final : public Trackable {
public:
    /// Raises `IoError` when the file cannot be written.
    explicit JavaTrace(const std::filesystem::path& path);

    /// These arguments appear as "***" in every trace. Main thread, before the first call.
    static void Mask(std::string_view className, std::string_view method, std::vector<size_t> arguments);

private:
    void Write(std::string_view className, std::string_view method, const JavaArguments& arguments);

    std::mutex mutex;
    std::ofstream file;
};

} // namespace brisklane::desktop
