/*
 * Splits text into rows, rows into cells and cells into a grid, and writes key and value lines
 * back to files. `SplitCsvGrid` runs the whole reading path, from `SplitCsvGridByRows` through
 * `SplitCsvLine`. `GetJsonStringWithCsvFormat` is the counterpart for writing, which a caller
 * applies before saving.
 */
#include "core/util/CSVReader.h"

#include "base/Files.h"
#include "core/util/CustomDebug.h"

namespace brisklane::core::CSVReader {
namespace {

constexpr std::string_view CommentKey = "[@comment]";
constexpr std::string_view EscapedQuote = R"("")";
constexpr std::string_view EscapedComma = R"(",")";

std::string Line(std::string_view key, std::string_view value) {
    return fmt::format("{},{}\n", key, value);
}

} // namespace

std::vector<std::string> SplitCsvGridByRows(std::string_view csvText) {
    auto rows = Split(csvText, '\n');
    // The marker counts anywhere in the row. Dropped rows leave no gap, so grid row numbers can
    // differ from line numbers in the text.
    std::erase_if(rows, [](const std::string& row) { return row.find(CommentKey) != std::string::npos; });
    return rows;
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
    const std::string text = ReplaceAll(line, EscapedQuote, "\"");
    std::vector<std::string> cells;
    for (size_t start = 0, i = 0; i < text.size(); ++i) {
        const bool isLast = i + 1 == text.size();
        // A comma after a quote belongs to the cell. In `a","b,c` the first comma is kept and the
        // second splits, which gives `a,b` and `c`. The last character ends a cell without a
        // separator, so `isLast` adds one to the length to include it.
        if (isLast || (text[i] == ',' && (i == 0 || text[i - 1] != '"'))) {
            cells.push_back(ReplaceAll(text.substr(start, i + isLast - start), EscapedComma, ","));
            start = i + 1;
        }
    }
    return cells;
}

Grid SplitCsvGrid(std::string_view csvText) {
    const auto rows = SplitCsvGridByRows(csvText);
    const Grid::value_type emptyColumn(rows.size() + 1);
    Grid grid{emptyColumn};
    for (size_t row = 0; row < rows.size(); ++row) {
        auto cells = SplitCsvLine(rows[row]);
        // Taking the maximum keeps a short row from shrinking the grid. Its absent cells stay
        // `nullopt`: rows `a,b` and `c` give three columns of three, with `grid[1][1]` unset.
        grid.resize(std::max(grid.size(), cells.size() + 1), emptyColumn);
        for (size_t column = 0; column < cells.size(); ++column)
            grid[column][row] = std::move(cells[column]);
    }
    return grid;
}

void DebugOutputGrid(const Grid& grid) {
    // Leaves out the spare last row, and relies on all columns having equal length.
    for (size_t row = 0; !grid.empty() && row + 1 < grid.front().size(); ++row) {
        if (grid.front()[row].value_or("").empty())
            continue;
        std::string line;
        for (const auto& column : grid)
            line += column[row].value_or("") + ", ";
        CustomDebug::Log(line);
    }
}

std::string GetJsonStringWithCsvFormat(std::string_view json) {
    // Quotes go first; otherwise those added around a comma would be doubled too. `a,b` becomes
    // `a","b`.
    return ReplaceAll(ReplaceAll(json, "\"", EscapedQuote), ",", EscapedComma);
}

void SaveCSV(const OrderedMap<std::string, std::string>& keysData, const std::filesystem::path& path) {
    std::string text;
    for (const auto& [key, value] : keysData)
        text += Line(key, value);
    ReplaceFile(path, text);
}

void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
    const std::string path = fmt::format("Assets/Resources/Texts/{}.csv", fileName);
    // A missing file counts as empty. The line is joined directly to the old text, which therefore
    // has to end in a line break.
    ReplaceFile(path, ReadFile(path).value_or("") + Line(key, value));
}

} // namespace brisklane::core::CSVReader
