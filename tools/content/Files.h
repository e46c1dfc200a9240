#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brisklane::tools {

[[nodiscard]] std::string ReadBytes(const std::filesystem::path& file);

/// Replaces the file whole, creating its folder if needed.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

/// Runs a program from the search path, without a shell, and returns its standard output. A failure is a
/// ContentError that carries the program's own message.
[[nodiscard]] std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input = {});

} // namespace brisklane::tools
