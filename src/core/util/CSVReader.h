#pragma once

#include "base/OrderedMap.h"

#include <filesystem>
#include <optional>
#include <string>

/// The framework's own dialect of comma-separated text: within a cell a quote is written `""` and a comma `","`, and a
/// row that contains "[@comment]" is dropped.
namespace brisklane::core::CSVReader {

/// Indexed `[column][row]`, with one empty column and one empty row to spare.
using Grid = std::vector<std::vector<std::optional<std::string>>>;

[[nodiscard]] std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
/// A trailing comma stays in the last cell.
[[nodiscard]] std::vector<std::string> SplitCsvLine(std::string_view line);
[[nodiscard]] Grid SplitCsvGrid(std::string_view csvText);
void DebugOutputGrid(const Grid& grid);

/// Escapes a text so that it can stand as one cell.
[[nodiscard]] std::string GetJsonStringWithCsvFormat(std::string_view json);

/// These write "key,value" lines without escaping, and raise `IoError` when they cannot.
void SaveCSV(const OrderedMap<std::string, std::string>& keysData, const std::filesystem::path& path);
/// For authoring: appends to "Assets/Resources/Texts/<fileName>.csv" below the working folder.
void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);

} // namespace brisklane::core::CSVReader
