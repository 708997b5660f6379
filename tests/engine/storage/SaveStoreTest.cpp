/*
 * Checks the key and text storage of SaveStore, the batches that group its writes, and its lookup
 * of plain files in the data folder. A store writes through the database it holds, and saves made
 * while a batch of that database is open belong to the batch. Open() gives a further connection to
 * the same folder, so a test can tell what has been committed from what only the writing
 * connection sees. Outcomes are read back through the writing store, a second one, or both.
 */
#include "engine/storage/SaveStore.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "support/StoreTexts.hpp"
#include "support/TempFolder.hpp"

using engine::SaveDatabase;
using engine::SaveStore;
using engine::StoredEntry;

namespace {

class SaveStoreTest : public testing::Test {
protected:
    [[nodiscard]] std::unique_ptr<SaveStore> Open() const {
        auto database = std::make_shared<SaveDatabase>(folder.Path());
        // An in-memory fallback would let the single-store tests pass without touching a file, so
        // each opening rules it out.
        EXPECT_FALSE(database->IsInMemory());
        return std::make_unique<SaveStore>(std::move(database));
    }

    support::TempFolder folder;
};

std::string KeyFor(std::string_view name) {
    return "key " + std::string(name);
}

}  // namespace

// Each text is tried both as a value and as a key. The first scope closes the store, so the second
// half reads what the file holds.
TEST_F(SaveStoreTest, TextsRoundTripExactlyAsKeysAndValuesAcrossReopening) {
    {
        auto store = Open();
        for (const support::StoreText& c : support::kStoreTexts) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(store->Save(KeyFor(c.name), c.text));
            // The texts have to differ from one another: two equal ones would share a key, and the
            // later name would replace the earlier.
            EXPECT_TRUE(store->Save(c.text, c.name));
            EXPECT_EQ(store->Load(KeyFor(c.name)), c.text);
        }
    }
    auto reopened = Open();
    for (const support::StoreText& c : support::kStoreTexts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reopened->Load(KeyFor(c.name)), c.text);
        EXPECT_EQ(reopened->Load(c.text), c.name);
        EXPECT_TRUE(reopened->HasKey(c.text));
    }
}

TEST_F(SaveStoreTest, MissingKeyLoadsNothingAndSavingAgainReplacesTheText) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("LEVEL_DATA"));
    EXPECT_EQ(store->Load("LEVEL_DATA"), std::nullopt);

    EXPECT_TRUE(store->Save("LEVEL_DATA", R"({"current_game_level":1})"));
    EXPECT_TRUE(store->Save("LEVEL_DATA", R"({"current_game_level":2})"));

    EXPECT_TRUE(store->HasKey("LEVEL_DATA"));
    // Keys are compared with their case, so the lower-case spelling is another key.
    EXPECT_FALSE(store->HasKey("level_data"));
    EXPECT_EQ(store->Load("LEVEL_DATA"), R"({"current_game_level":2})");
}

TEST_F(SaveStoreTest, EntriesListEveryKeyWithItsExactTextInKeyOrder) {
    auto store = Open();
    ASSERT_TRUE(store->Save("b", "2"));
    ASSERT_TRUE(store->Save("a", ""));
    // The explicit length of 3 keeps the zero character and the y; built from the bare literal,
    // the text would end after x.
    ASSERT_TRUE(store->Save("c", std::string_view("x\0y", 3)));
    // Saving b a second time must replace its text and not add a fourth entry.
    ASSERT_TRUE(store->Save("b", "3"));

    // The keys were saved as b, a, c, so this order shows sorting by key and not by time of
    // writing.
    const std::vector<StoredEntry> expected{{"a", ""}, {"b", "3"}, {"c", std::string("x\0y", 3)}};
    EXPECT_EQ(store->Entries(), expected);
}

TEST_F(SaveStoreTest, SaveManyStoresEveryEntry) {
    const std::vector<StoredEntry> entries{{"GATES_DATA", R"({"list":[]})"}, {"CARD_DATA", "{}"}, {"", "empty key"}};
    {
        auto store = Open();
        EXPECT_TRUE(store->SaveMany(entries));
    }
    // Key order is the reverse of the saving order here, hence the indices 2, 1, 0.
    const std::vector<StoredEntry> sorted{entries[2], entries[1], entries[0]};
    EXPECT_EQ(Open()->Entries(), sorted);
}

TEST_F(SaveStoreTest, BatchWritesBecomeVisibleToOtherConnectionsOnlyAtCommit) {
    auto store = Open();
    // Opened before the batch begins, so the same connection is asked before and after the commit.
    auto otherRun = Open();
    auto batch = store->Database().BeginBatch();
    ASSERT_TRUE(store->Save("SOFT_CURRENCY_DATA", R"({"currency":5.0})"));
    ASSERT_TRUE(store->Save("ELIXIR_CURRENCY_DATA", R"({"currency":1.0})"));
    // The uncommitted write is hidden from the other connection, which can still read while the
    // batch is open.
    EXPECT_FALSE(otherRun->HasKey("SOFT_CURRENCY_DATA"));

    EXPECT_TRUE(batch.Commit());

    EXPECT_EQ(otherRun->Load("SOFT_CURRENCY_DATA"), R"({"currency":5.0})");
    EXPECT_EQ(otherRun->Load("ELIXIR_CURRENCY_DATA"), R"({"currency":1.0})");
}

TEST_F(SaveStoreTest, BatchCommitsWhenItsScopeEnds) {
    {
        auto store = Open();
        // The batch needs a name to live to the end of the scope. Being declared after the store
        // it is destroyed first, while the database is still open to commit to.
        const auto batch = store->Database().BeginBatch();
        ASSERT_TRUE(store->Save("STATIONS_DATA", "s"));
        ASSERT_TRUE(store->Save("AGENTS_DATA", "a"));
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->Load("STATIONS_DATA"), "s");
    EXPECT_EQ(reopened->Load("AGENTS_DATA"), "a");
}

// Here the batch's destructor runs because of an exception, and then it has to roll back where a
// normal scope end would commit.
TEST_F(SaveStoreTest, BatchLeftByAnExceptionRollsBackEveryWrite) {
    auto store = Open();
    ASSERT_TRUE(store->Save("STATIONS_DATA", "old"));
    try {
        const auto batch = store->Database().BeginBatch();
        ASSERT_TRUE(store->Save("STATIONS_DATA", "new"));
        ASSERT_TRUE(store->Save("AGENTS_DATA", "new"));
        throw std::runtime_error("serialising the forge failed");
    } catch (const std::runtime_error&) {
    }
    // Both kinds of write are undone: the replaced text is back and the added key is gone.
    EXPECT_EQ(store->Load("STATIONS_DATA"), "old");
    EXPECT_FALSE(store->HasKey("AGENTS_DATA"));

    EXPECT_TRUE(store->Save("AGENTS_DATA", "after"));
    // Read through another connection, to show that the later save was committed and did not end
    // up in a transaction left open.
    EXPECT_EQ(Open()->Load("AGENTS_DATA"), "after");
}

// An inner batch's commit is provisional: it reports success, yet its write still goes when the
// outer batch is abandoned.
TEST_F(SaveStoreTest, AbandonedBatchRollsBackTheInnerBatchesItHolds) {
    auto store = Open();
    ASSERT_TRUE(store->Save("LEVEL_DATA", "old"));
    auto outer = store->Database().BeginBatch();
    {
        auto inner = store->Database().BeginBatch();
        ASSERT_TRUE(store->Save("LEVEL_DATA", "new"));
        EXPECT_TRUE(inner.Commit());
    }
    // Ends the outer batch at once, without waiting for its scope. The commit after it must report
    // false and change nothing.
    outer.Abandon();
    EXPECT_FALSE(outer.Commit()) << "an ended batch cannot land again";
    EXPECT_EQ(store->Load("LEVEL_DATA"), "old");
    EXPECT_TRUE(store->Save("LEVEL_DATA", "after"));
    EXPECT_EQ(Open()->Load("LEVEL_DATA"), "after");
}

TEST_F(SaveStoreTest, InnerBatchJoinsTheOuterOneAndRollsBackWithIt) {
    auto store = Open();
    try {
        const auto outer = store->Database().BeginBatch();
        {
            auto inner = store->Database().BeginBatch();
            ASSERT_TRUE(store->SaveMany(std::vector<StoredEntry>{{"CARD_DATA", "c"}, {"LEVEL_DATA", "l"}}));
            EXPECT_TRUE(inner.Commit());
        }
        // The inner commit has already succeeded, but a second connection sees nothing, since the
        // outer batch alone decides when the writes land.
        EXPECT_TRUE(Open()->Entries().empty());
        throw std::runtime_error("the outer work failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(Open()->Entries().empty());
}

TEST_F(SaveStoreTest, FileExistsLooksOnlyForBareNamesInTheDataFolder) {
    // A folder below the fixture's own leaves room for outside.txt next to it, so the
    // "../outside.txt" case names a file that really exists.
    const std::filesystem::path dataFolder = folder.Path() / "data";
    std::filesystem::create_directories(dataFolder / "sub");
    std::ofstream(dataFolder / "sub" / "inner.txt") << "x";
    std::ofstream(folder.Path() / "outside.txt") << "x";
    std::ofstream(dataFolder / "analytics.jsonl") << "x";
    // Opening the database creates save.db in the data folder, which the second row of the table
    // relies on.
    const SaveStore store(std::make_shared<SaveDatabase>(dataFolder));

    struct Case {
        std::string_view name;
        bool exists;
        bool isRefused;
    };
    // A refusal differs from a miss. The folder "sub" is a bare name and just answers false, while
    // names that contain a path, or "..", answer false and log a warning. "sub/inner.txt" is
    // refused although the file is there.
    constexpr std::array kCases{
        Case{"analytics.jsonl", true, false},
        Case{"save.db", true, false},
        Case{"missing.txt", false, false},
        Case{"sub", false, false},
        Case{"sub/inner.txt", false, true},
        Case{"../outside.txt", false, true},
        Case{"/etc/hostname", false, true},
        Case{"..", false, true},
        Case{"", false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new sink for each row starts the warning count at zero.
        const engine::CaptureLogSink log;
        EXPECT_EQ(store.FileExists(c.name), c.exists);
        EXPECT_EQ(log.CountOf(engine::LogLevel::Warning), c.isRefused ? 1u : 0u);
    }
}

TEST_F(SaveStoreTest, FailedWriteReportsFalseAndTakesItsWholeBatchBack) {
    auto store = Open();
    ASSERT_TRUE(store->Save("SOFT_CURRENCY_DATA", "old"));
    // The file may not grow any more: a text that needs new pages fails as if the disk were full.
    ASSERT_TRUE(store->Database().Connection().Execute("PRAGMA max_page_count = 1").IsOk());
    const engine::CaptureLogSink log;
    {
        auto batch = store->Database().BeginBatch();
        // "new" is as long as the text it replaces and fits into the pages the file already has.
        EXPECT_TRUE(store->Save("SOFT_CURRENCY_DATA", "new"));
        // 100,000 characters need further pages, which the limit forbids.
        EXPECT_FALSE(store->Save("AGENTS_DATA", std::string(100'000, 'a')));
        // This text is short, but it is refused because the batch has already failed; accepting it
        // would suggest that it could still be committed.
        EXPECT_FALSE(store->Save("LEVEL_DATA", "refused"));
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_TRUE(log.Contains("SaveStore => cannot save \"AGENTS_DATA\": database or disk is full"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "SaveStore => cannot save \"LEVEL_DATA\": an earlier write of its batch failed"));
    // The first save had reported success and is taken back with the others.
    EXPECT_EQ(store->Load("SOFT_CURRENCY_DATA"), "old");
    EXPECT_FALSE(store->HasKey("AGENTS_DATA"));
    EXPECT_FALSE(store->HasKey("LEVEL_DATA"));

    // The failure must not outlast its batch: a small save outside it works again and is visible
    // to another connection.
    EXPECT_TRUE(store->Save("SOFT_CURRENCY_DATA", "after"));
    EXPECT_EQ(Open()->Load("SOFT_CURRENCY_DATA"), "after");
}
