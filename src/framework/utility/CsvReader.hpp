#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quarry {

/// Comma-separated tables. Lines end at "\r\n", "\n\r", "\n" or "\r"; a comma inside double quotes does not split
/// (a comma splits when an even number of double quotes follows it on its line). A cell enclosed in double quotes
/// loses them, then each doubled double quote inside becomes one: `""` is the empty text, `""""` is `"`.
/// Both scans are linear, so a long line costs its length and nothing more.
class CsvReader {
public:
    using Row = std::map<std::string, std::string>;
    using RawRow = std::vector<std::string>;

    CsvReader() = delete;

    /// One row per line after the header, from header name to cell, for as many cells as both the header and
    /// the line have; a line without cells or with an empty first cell is skipped, and a text of fewer than two
    /// lines gives nothing. The header names are kept as written.
    [[nodiscard]] static std::vector<Row> ReadCSVText(std::string_view text);
    /// Every line, the first included, as its cells in order; lines are skipped as by `ReadCSVText`.
    [[nodiscard]] static std::vector<RawRow> ReadCSVRawText(std::string_view text);
    /// The file's text read as by `ReadCSVText`; nothing, after one error line, when it cannot be read.
    [[nodiscard]] static std::vector<Row> ReadCSV(const std::filesystem::path& path);
    [[nodiscard]] static std::vector<RawRow> ReadCSVRaw(const std::filesystem::path& path);
    /// A text of two or more characters enclosed in double quotes loses them; any other text is kept.
    [[nodiscard]] static std::string_view UnquoteString(std::string_view text);

private:
    /// The lines of the text, without their breaks.
    [[nodiscard]] static std::vector<std::string_view> SplitLines(std::string_view text);
    /// The cells of one line, as written (quotes kept).
    [[nodiscard]] static std::vector<std::string_view> SplitCells(std::string_view line);
    /// A cell as the table holds it: unquoted, doubled quotes made single.
    [[nodiscard]] static std::string CleanCell(std::string_view cell);
};

}  // namespace quarry
