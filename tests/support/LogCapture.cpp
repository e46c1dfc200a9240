/*
 * Keeps log messages in memory by standing in as the log's sink. The sink and the readers share
 * `lines` under one mutex, so messages may arrive from other threads while a test reads.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace brisklane::tests {

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view message) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(level, message);
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it is taken out before the members go.
    Log::SetSink({});
    for (const std::string& message : Lines(LogLevel::Exception))
        ADD_FAILURE() << "Unhandled error: " << message;
    // Comes after the loop above, whose failures count here too and so bring the whole log out.
    if (testing::Test::HasFailure())
        for (const std::string& message : Lines())
            std::cerr << "log: " << message << '\n';
}

std::vector<std::string> LogCapture::Lines(std::optional<LogLevel> level) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> messages;
    for (const auto& [lineLevel, message] : lines)
        if (!level || lineLevel == level)
            messages.push_back(message);
    return messages;
}

int LogCapture::Count(std::string_view text) const {
    // Counts messages, not occurrences: a message that holds the text twice adds 1.
    return static_cast<int>(
        std::ranges::count_if(Lines(), [&](const auto& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> LogCapture::TakeExceptions() {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> taken;
    for (auto& [level, message] : lines)
        if (level == LogLevel::Exception)
            taken.push_back(message);
    // Still under the lock of the copying loop, so no error can slip in between and be erased
    // without being handed over.
    std::erase_if(lines, [](const auto& line) { return line.first == LogLevel::Exception; });
    return taken;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(mutex);
    // Exceptions stay, so that clearing cannot hide one from the destructor.
    std::erase_if(lines, [](const auto& line) { return line.first != LogLevel::Exception; });
}

} // namespace brisklane::tests
