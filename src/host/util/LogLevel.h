#pragma once

/// In a namespace of their own, apart from the engine's `LogLevel`.
namespace brisklane::host::logging {

enum class LogLevel { None, Error, Warning, Info, Debug };

/// Each level's flag is 1 shifted left by the level.
enum class LogLevelMask { None = 0, Errors = 2, Warnings = 4, Info = 8, Debug = 16 };

} // namespace brisklane::host::logging
