/*
 * Sends each log line, under one lock, to the installed sink or, without one, to the standard
 * error stream.
 */
#include "base/Log.h"

#include "base/Errors.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <mutex>

namespace brisklane::base::Log {
namespace {

// Recursive because `Write` calls the sink with the lock held: a sink that itself logs enters
// again on the same thread, where a plain mutex would deadlock.
std::recursive_mutex mutex;
Sink currentSink;

} // namespace

void Write(LogLevel level, std::string_view message) {
    // Indexed by the value of `LogLevel`, so both must keep the same order.
    static constexpr std::array Labels{"info", "warning", "error", "unhandled error"};
    const std::scoped_lock lock(mutex);
    if (currentSink)
        currentSink(level, message);
    else
        std::fputs(fmt::format("[{}] {}\n", Labels[static_cast<size_t>(level)], message).c_str(), stderr);
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, MessageOf(error));
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

} // namespace brisklane::base::Log
