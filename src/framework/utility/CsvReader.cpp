/*
 * Reads tables in three stages: SplitLines cuts the text into lines, SplitCells cuts a line into
 * cells, and CleanCell takes the quotes off a cell. The first two return views into the caller's
 * text, which must outlive them; strings are made only when a row is filled. The file readers load
 * the whole file and hand its text to the text readers.
 */
#include "framework/utility/CsvReader.hpp"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/log/Log.hpp"

namespace quarry {

namespace {

constexpr char kQuote = '"';

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // Binary mode delivers the line breaks as written, so SplitLines alone decides what a break
    // is.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Error("CsvReader", "Cannot read the table " + path.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool IsSkipped(const std::vector<std::string_view>& cells) {
    // A blank line arrives as one empty cell and is skipped. The quotes are still on at this
    // point, so a line whose first cell is `""` is kept.
    return cells.empty() || cells.front().empty();
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::ReadCSVText(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<Row> rows;
    // An empty text still counts as one line. A header followed by a break counts as two, the
    // second being blank and skipped below.
    if (lines.size() < 2) {
        return rows;
    }
    const std::vector<std::string_view> header = SplitCells(lines.front());
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::vector<std::string_view> cells = SplitCells(lines[index]);
        if (IsSkipped(cells)) {
            continue;
        }
        Row row;
        const std::size_t shared = std::min(header.size(), cells.size());
        for (std::size_t column = 0; column < shared; ++column) {
            // With three header names and two cells, the third name is absent from the row rather
            // than empty. When a header name occurs twice, the later column wins.
            row.insert_or_assign(std::string(header[column]), CleanCell(cells[column]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CsvReader::RawRow> CsvReader::ReadCSVRawText(std::string_view text) {
    std::vector<RawRow> rows;
    for (const std::string_view line : SplitLines(text)) {
        const std::vector<std::string_view> cells = SplitCells(line);
        if (IsSkipped(cells)) {
            continue;
        }
        RawRow row;
        row.reserve(cells.size());
        for (const std::string_view cell : cells) {
            row.push_back(CleanCell(cell));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CsvReader::Row> CsvReader::ReadCSV(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    return text ? ReadCSVText(*text) : std::vector<Row>{};
}

std::vector<CsvReader::RawRow> CsvReader::ReadCSVRaw(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    return text ? ReadCSVRawText(*text) : std::vector<RawRow>{};
}

std::string_view CsvReader::UnquoteString(std::string_view text) {
    // A lone quote is both the first and the last character; the length check keeps it from
    // passing as a pair and the subtraction from wrapping.
    if (text.size() > 1 && text.front() == kQuote && text.back() == kQuote) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

std::vector<std::string_view> CsvReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const char current = text[position];
        if (current != '\r' && current != '\n') {
            ++position;
            continue;
        }
        lines.push_back(text.substr(start, position - start));
        // "\r\n" and "\n\r" are one break each.
        const char pair = current == '\r' ? '\n' : '\r';
        // Two equal characters are two breaks: "a\n\nb" gives "a", "" and "b", while "a\r\nb"
        // gives "a" and "b". Quotes are not looked at, so a break inside a quoted cell ends the
        // line too.
        position += (position + 1 < text.size() && text[position + 1] == pair) ? 2 : 1;
        start = position;
    }
    // The rest after the last break is a line even when empty, so a text that ends in a break
    // yields a blank last line.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CsvReader::SplitCells(std::string_view line) {
    // A comma splits when the quotes after it are even in number, that is when the quotes before it have the
    // parity of all the line's quotes.
    const bool isOddInAll = std::count(line.begin(), line.end(), kQuote) % 2 == 1;
    std::vector<std::string_view> cells;
    bool isOddSoFar = false;
    std::size_t start = 0;
    // In `a,"b,c",d` the total is even: the commas after 0 and 2 quotes split, the one after 1
    // does not. With a single unpaired quote the total is odd, so commas before it stay in the
    // cell and commas after it split.
    for (std::size_t position = 0; position < line.size(); ++position) {
        if (line[position] == kQuote) {
            isOddSoFar = !isOddSoFar;
        } else if (line[position] == ',' && isOddSoFar == isOddInAll) {
            cells.push_back(line.substr(start, position - start));
            start = position + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string CsvReader::CleanCell(std::string_view cell) {
    const std::string_view inner = UnquoteString(cell);
    std::string clean;
    clean.reserve(inner.size());
    for (std::size_t position = 0; position < inner.size(); ++position) {
        clean.push_back(inner[position]);
        // The second quote of a pair is stepped over, so it cannot start another pair: three
        // quotes in a row come out as two.
        if (inner[position] == kQuote && position + 1 < inner.size() && inner[position + 1] == kQuote) {
            ++position;
        }
    }
    return clean;
}

}  // namespace quarry
