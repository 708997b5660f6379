/*
 * Feeds CSV text to the reader and compares the parsed rows. Keyed reading takes the first line as
 * header and maps its names to the cells below, raw reading returns cells by position, and both
 * have a variant that starts from a file. Most rules on quotes, short rows and line ends sit in
 * one table of cases, where a failing row is named by its trace.
 */
#include "framework/utility/CsvReader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "support/TempFolder.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using quarry::CsvReader;
using Row = CsvReader::Row;

struct TableCase {
    const char* name;
    std::string text;
    std::vector<Row> rows;
};

TEST(CsvReaderTest, TextsBecomeRowsByHeaderName) {
    // Outer quotes are removed first and doubled ones then become single: four quotes lose the
    // outer pair, and the two that remain become one. Header names skip this, so their key
    // contains the quotes. In the last case CR LF pairs up and the lone CR ends an empty line,
    // which is skipped.
    const std::vector<TableCase> cases{
        {"one line is only a header", "id,gold", {}},
        {"a header and an empty line", "id,gold\n", {}},
        {"a plain row", "id,gold\nstone,12", {{{"id", "stone"}, {"gold", "12"}}}},
        {"a short row has the first keys only", "id,gold,level\nstone,12", {{{"id", "stone"}, {"gold", "12"}}}},
        {"cells beyond the header are dropped", "id,gold\nstone,12,extra", {{{"id", "stone"}, {"gold", "12"}}}},
        {"a row with an empty first cell is skipped", "id,gold\n,12\nbronze,3", {{{"id", "bronze"}, {"gold", "3"}}}},
        {"a quoted comma stays in its cell",
         "id,name\n1,\"Miner, senior\"",
         {{{"id", "1"}, {"name", "Miner, senior"}}}},
        {"an escaped quote becomes one",
         "id,say\n1,\"he said \"\"dig\"\"\"",
         {{{"id", "1"}, {"say", "he said \"dig\""}}}},
        {"two quotes are the empty text", "id,say\n1,\"\"", {{{"id", "1"}, {"say", ""}}}},
        {"four quotes are one quote", "id,say\n1,\"\"\"\"", {{{"id", "1"}, {"say", "\""}}}},
        {"header names keep their quotes", "\"id\",gold\n1,2", {{{"\"id\"", "1"}, {"gold", "2"}}}},
        {"CR LF ends a line", "id\r\na\r\nb", {{{"id", "a"}}, {{"id", "b"}}}},
        {"LF CR ends a line", "id\n\ra\n\rb", {{{"id", "a"}}, {{"id", "b"}}}},
        {"LF ends a line", "id\na\nb", {{{"id", "a"}}, {{"id", "b"}}}},
        {"CR ends a line", "id\ra\rb", {{{"id", "a"}}, {{"id", "b"}}}},
        {"CR LF CR is two breaks", "id\r\n\ra", {{{"id", "a"}}}},
    };
    for (const TableCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CsvReader::ReadCSVText(row.text), row.rows);
    }
}

TEST(CsvReaderTest, RawRowsKeepEveryLineByCellPosition) {
    // The header comes back as an ordinary row and the short line keeps its single cell. The blank
    // line and the one whose first cell is empty are left out here too.
    EXPECT_THAT(CsvReader::ReadCSVRawText("id,gold\nstone,\"1,2\"\n\n,skipped\nbronze"),
                ElementsAre(ElementsAre("id", "gold"), ElementsAre("stone", "1,2"), ElementsAre("bronze")));
}

TEST(CsvReaderTest, UnquotingRemovesOnlyAnEnclosingPair) {
    EXPECT_EQ(CsvReader::UnquoteString("\"stone\""), "stone");
    // A single quote is both first and last character but not a pair, so it has to stay.
    EXPECT_EQ(CsvReader::UnquoteString("\""), "\"");
    EXPECT_EQ(CsvReader::UnquoteString(""), "");
    EXPECT_EQ(CsvReader::UnquoteString("\"half"), "\"half");
}

TEST(CsvReaderTest, AMegabyteLineOfQuotesAndCommasIsReadInOnePass) {
    // The cell is one quoted text with its closing quote at the very end. A reader that searched
    // ahead again from each quote or comma would do quadratic work on it.
    std::string cell = "\"";
    while (cell.size() < 1'000'000) {
        cell += ",\"\"";
    }
    cell += "\"";
    const std::string text = "id,blob\n1," + cell + "\n";

    const std::vector<Row> rows = CsvReader::ReadCSVText(text);

    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), "1");
    // Without the outer quotes the cell is a run of three-character groups, a comma and a doubled
    // quote, and each shrinks to two. Here 333,333 groups give 999,999 * 2 / 3 = 666,666
    // characters.
    EXPECT_EQ(rows[0].at("blob").size(), (cell.size() - 2) * 2 / 3);
}

TEST(CsvReaderTest, AFileIsReadAsItsTextAndAMissingOneIsOneErrorLine) {
    const support::TempFolder folder;
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(folder.Path() / "cards.csv") << "id,level\ncard_1,3\n";
    engine::CaptureLogSink log;

    EXPECT_THAT(CsvReader::ReadCSV(folder.Path() / "cards.csv"), ElementsAre(Row{{"id", "card_1"}, {"level", "3"}}));
    EXPECT_THAT(CsvReader::ReadCSVRaw(folder.Path() / "missing.csv"), IsEmpty());
    // The count covers both reads, so the successful one must not have logged an error.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
}

}  // namespace
