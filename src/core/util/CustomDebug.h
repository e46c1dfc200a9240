#pragma once

#include "base/Log.h"
#include "base/Text.h"

/// The log of the framework and the game: silent outside debug builds, safe on any thread. The `...Format` forms take
/// a pattern such as "Level {0}".
namespace brisklane::core::CustomDebug {

inline constexpr bool Enable = IsDebugBuild;

/// `context` names the object that the message is about.
inline void Write(LogLevel level, std::string_view message, std::string_view context) {
    if (Enable)
        base::Log::Write(level, context.empty() ? std::string(message) : fmt::format("{} ({})", message, context));
}

inline void Log(std::string_view message, std::string_view context = {}) {
    Write(LogLevel::Info, message, context);
}
inline void LogWarning(std::string_view message, std::string_view context = {}) {
    Write(LogLevel::Warning, message, context);
}
inline void LogError(std::string_view message, std::string_view context = {}) {
    Write(LogLevel::Error, message, context);
}

template <class... Args>
void LogFormat(std::string_view format, const Args&... args) {
    if (Enable)
        Log(Format(format, args...));
}
template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... args) {
    if (Enable)
        LogWarning(Format(format, args...));
}
template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
    if (Enable)
        LogError(Format(format, args...));
}

} // namespace brisklane::core::CustomDebug
