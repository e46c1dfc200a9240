#pragma once

#include "base/Namespace.h"

#include <exception>
#include <functional>
#include <string_view>

namespace brisklane::base {

/// `Exception` marks an error that nobody handled; under test it fails the test.
enum class LogLevel { Info, Warning, Error, Exception };

/// The process's log, safe on any thread. It writes to the standard error stream unless it is given a sink.
namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view message)>;

void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception_ptr& error);

/// The sink is called one line at a time, and outlasts `ResetProcessState`. An empty one restores the default.
void SetSink(Sink sink);

} // namespace Log

/// Runs a callback whose error must not stop the frame, and logs that error. Returns whether it ended normally.
template <class F>
bool Guarded(F&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

} // namespace brisklane::base
