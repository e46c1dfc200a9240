#pragma once

#include "base/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace brisklane::tests {

/// Collects the log while it lives. An unhandled error that the test has not taken fails the test, and a failed test
/// prints the log.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// The messages so far, of one level or of all.
    [[nodiscard]] std::vector<std::string> Lines(std::optional<LogLevel> level = {}) const;
    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// Hands over the unhandled errors so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();
    /// Forgets all but the unhandled errors.
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

} // namespace brisklane::tests
