/*
 * Measures how much disk space the program's save file takes for a known amount of text, and
 * checks that a file in the older table layout is upgraded without losing any. One test feeds
 * generated texts in through a state import, while the other writes the older layout directly with
 * SQLite, lets the program open it and compares the dumped sections with the input. Both hold the
 * file against the same limit, a multiple of the plain bytes of keys and texts.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "engine/storage/SqliteConnection.hpp"
#include "support/ChildProcess.hpp"
#include "support/StoreTexts.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

constexpr int kLargeTextCount = 2000;
// For 2000 texts of 1100 bytes, keys and texts come to 2,216,890 bytes, so the file may take up to
// 3,325,335.
constexpr double kMostBytesPerTextByte = 1.5;

// Every text is exactly size bytes long, its number included. The size must not be below the
// length of the prefix, at most 5 characters as in "1999:", or the unsigned subtraction would
// wrap. Text 27 is "27:" followed by the letter b.
Texts LargeTexts(std::size_t size) {
    Texts texts;
    for (int i = 0; i < kLargeTextCount; ++i) {
        const std::string prefix = std::to_string(i) + ":";
        texts["MINE_" + std::to_string(i)] =
            prefix + std::string(size - prefix.size(), static_cast<char>('a' + i % 26));
    }
    return texts;
}

// Uses each sample both as a text and as a key, so the upgrade has to carry unusual content in
// either column. The map is taken by value, which leaves the caller's copy alone.
Texts WithEveryKindOfText(Texts texts) {
    for (const support::StoreText& c : support::kStoreTexts) {
        texts["key " + std::string(c.name)] = std::string(c.text);
        texts[std::string(c.text)] = std::string(c.name);
    }
    return texts;
}

std::size_t BytesOf(const Texts& texts) {
    std::size_t bytes = 0;
    for (const auto& [key, text] : texts) {
        bytes += key.size() + text.size();
    }
    return bytes;
}

std::uintmax_t SaveFileBytes(const fs::path& data) {
    std::error_code absent;
    const std::uintmax_t log = fs::file_size(data / "save.db-wal", absent);
    return fs::file_size(data / "save.db") + (absent ? 0 : log);
}

// The layout every save file had before texts moved to the table's own pages: key-ordered tables.
void WriteOlderSaveFile(const fs::path& data, const Texts& saves, const Texts& preferences) {
    fs::create_directories(data);
    engine::SqliteConnection file;
    ASSERT_TRUE(file.Open((data / "save.db").string()).IsOk());
    ASSERT_TRUE(file.Execute("PRAGMA journal_mode = WAL").IsOk());
    // One transaction around the tables and their rows spares a commit for each of the thousands
    // of inserts.
    ASSERT_TRUE(file.Execute("BEGIN").IsOk());
    for (const auto& [table, texts] : {std::pair{"saves", &saves}, std::pair{"preferences", &preferences}}) {
        ASSERT_TRUE(file.Execute(std::string("CREATE TABLE ") + table +
                                 " (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID")
                        .IsOk());
        for (const auto& [key, text] : *texts) {
            // The statement is local to the loop body, so it is gone after each row and none is
            // open when COMMIT runs.
            engine::SqliteStatement insert =
                file.Prepare(std::string("INSERT INTO ") + table + " (key, value) VALUES (?1, ?2)");
            ASSERT_TRUE(insert.BindText(1, key) && insert.BindText(2, text));
            ASSERT_EQ(insert.Step(), engine::SqliteStep::Done);
        }
    }
    ASSERT_TRUE(file.Execute("COMMIT").IsOk());
}

// A missing section or a value that is not a string throws, which fails the calling test.
Texts SectionOf(const nlohmann::json& dump, const char* name) {
    Texts texts;
    for (const auto& [key, text] : dump.at(name).items()) {
        texts[key] = text.get<std::string>();
    }
    return texts;
}

class SaveFileSizeTest : public testing::TestWithParam<std::size_t> {};

/// The dumped texts under the keys of the older file; the game adds records of its own as it starts.
Texts KeptOf(const Texts& dumped, const Texts& older) {
    Texts kept;
    for (const auto& [key, text] : dumped) {
        if (older.contains(key)) {
            kept[key] = text;
        }
    }
    return kept;
}

}  // namespace

// Texts just over 1 KB each made the older layout take a 4 KB page per text.
TEST_P(SaveFileSizeTest, TwoThousandTextsTakeAtMostHalfAsMuchAgainOnDisk) {
    const support::TempFolder folder;
    const Texts texts = LargeTexts(GetParam());
    const fs::path state = folder.Path() / "state.json";
    // The inner braces make an object with the single member "save". The stream is a temporary, so
    // the file is flushed and closed before the child reads it.
    std::ofstream(state) << nlohmann::json{{"save", texts}}.dump();

    const auto outcome = support::ChildProcess::Run(
        QUARRY_PROGRAM, {"--headless", "--frames", "1", "--data-dir", (folder.Path() / "data").string(),
                         "--import-state", state.string()});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // Measured after the child has exited, so the size is what the run leaves on disk.
    EXPECT_LE(static_cast<double>(SaveFileBytes(folder.Path() / "data")),
              kMostBytesPerTextByte * static_cast<double>(BytesOf(texts)));
}

INSTANTIATE_TEST_SUITE_P(TextBytes, SaveFileSizeTest,
                         testing::Values(std::size_t{1100}, std::size_t{2048}, std::size_t{6000}));

TEST(SaveFileTest, AnOlderSaveFileIsUpgradedKeepingEveryKeyAndTextAndShrinks) {
    const support::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    const Texts saves = WithEveryKindOfText(LargeTexts(2048));
    const Texts preferences = WithEveryKindOfText({{"AssetBundle_production", "[]"}});
    WriteOlderSaveFile(data, saves, preferences);
    const double textBytes = static_cast<double>(BytesOf(saves) + BytesOf(preferences));
    // Shows that the file starts above the limit. Without this check the final comparison could
    // pass on a file that had been small from the beginning.
    ASSERT_GT(static_cast<double>(SaveFileBytes(data)), kMostBytesPerTextByte * textBytes)
        << "the older layout takes a page per text of this size";

    const auto outcome = support::ChildProcess::Run(
        QUARRY_PROGRAM, {"--headless", "--frames", "1", "--data-dir", data.string(), "--dump-state"});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const nlohmann::json dump = nlohmann::json::parse(outcome.out);
    // KeptOf filters by key alone, so a lost key and a changed text both still make the maps
    // differ.
    EXPECT_EQ(KeptOf(SectionOf(dump, "save"), saves), saves);
    EXPECT_EQ(KeptOf(SectionOf(dump, "preferences"), preferences), preferences);
    EXPECT_LE(static_cast<double>(SaveFileBytes(data)), kMostBytesPerTextByte * textBytes);
}
