/*
 * Checks that preferences keep exact texts on disk, stay apart from the saves in the same database
 * and take part in its batches. OpenDatabase can be called repeatedly in a test and leads to the
 * same folder, which is how the tests read back what an earlier database object wrote.
 */
#include "engine/storage/PreferencesStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "support/StoreTexts.hpp"
#include "support/TempFolder.hpp"

using engine::PreferencesStore;
using engine::SaveDatabase;
using engine::SaveStore;
using engine::StoredEntry;

namespace {

class PreferencesStoreTest : public testing::Test {
protected:
    // The check makes sure that there is a file behind the database, as reopening would prove
    // nothing otherwise. It is an EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value.
    [[nodiscard]] std::shared_ptr<SaveDatabase> OpenDatabase() const {
        auto database = std::make_shared<SaveDatabase>(folder.Path());
        EXPECT_FALSE(database->IsInMemory());
        return database;
    }

    support::TempFolder folder;
};

}  // namespace

TEST_F(PreferencesStoreTest, TextsRoundTripExactlyAcrossReopening) {
    {
        // The block ends the life of this store before the next one opens, and the test keeps no
        // pointer to the database itself.
        PreferencesStore preferences(OpenDatabase());
        for (const support::StoreText& c : support::kStoreTexts) {
            SCOPED_TRACE(c.name);
            // The text serves as key and value alike. Looking for it before it is set also shows
            // up two different texts that the store would treat as one key.
            EXPECT_FALSE(preferences.HasKey(c.text));
            EXPECT_TRUE(preferences.SetString(c.text, c.text));
            EXPECT_EQ(preferences.GetString(c.text), c.text);
        }
    }
    const PreferencesStore reopened(OpenDatabase());
    for (const support::StoreText& c : support::kStoreTexts) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(reopened.HasKey(c.text));
        EXPECT_EQ(reopened.GetString(c.text), c.text);
    }
}

TEST_F(PreferencesStoreTest, KeysAreApartFromTheSaveStoreInTheSameFile) {
    auto database = OpenDatabase();
    PreferencesStore preferences(database);
    SaveStore saves(database);
    ASSERT_TRUE(preferences.SetString("AssetBundle_development", R"({"data_list":[]})"));
    ASSERT_TRUE(saves.Save("AssetBundle_development", "saved"));
    ASSERT_TRUE(saves.Save("LEVEL_DATA", "level"));

    EXPECT_EQ(preferences.GetString("AssetBundle_development"), R"({"data_list":[]})");
    EXPECT_FALSE(preferences.HasKey("LEVEL_DATA"));
    EXPECT_EQ(preferences.GetString("LEVEL_DATA"), std::nullopt);
    // The whole list is compared, so an entry leaking over from the saves would fail here even
    // under a key not asked for above.
    EXPECT_EQ(preferences.Entries(), (std::vector<StoredEntry>{{"AssetBundle_development", R"({"data_list":[]})"}}));
    EXPECT_EQ(saves.Entries().size(), 2u);
}

TEST_F(PreferencesStoreTest, SetManyAndEntriesCarryTheExactTexts) {
    const std::vector<StoredEntry> entries{{"AssetBundle_production", R"({"data_list":[{"version":"1.0.3"}]})"},
                                           {"AssetBundle_development", ""}};
    ASSERT_TRUE(PreferencesStore(OpenDatabase()).SetMany(entries));

    // The entries come back ordered by key and not as they were given: "AssetBundle_development"
    // sorts before "AssetBundle_production". The empty text must survive as an entry of its own.
    EXPECT_EQ(PreferencesStore(OpenDatabase()).Entries(), (std::vector<StoredEntry>{entries[1], entries[0]}));
}

TEST_F(PreferencesStoreTest, OneBatchCoversBothStores) {
    auto database = OpenDatabase();
    PreferencesStore preferences(database);
    SaveStore saves(database);
    try {
        // The batch lives inside the try block, so the exception destroys it before the handler is
        // entered. Leaving this way must undo the writes of both stores.
        const auto batch = database->BeginBatch();
        ASSERT_TRUE(saves.SaveMany(std::vector<StoredEntry>{{"LEVEL_DATA", "imported"}}));
        ASSERT_TRUE(preferences.SetMany(std::vector<StoredEntry>{{"AssetBundle_production", "imported"}}));
        throw std::runtime_error("the import file ended early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(saves.HasKey("LEVEL_DATA"));
    EXPECT_FALSE(preferences.HasKey("AssetBundle_production"));

    {
        // Here the batch ends by leaving the block normally, without a separate call, and that
        // must keep the writes.
        const auto batch = database->BeginBatch();
        ASSERT_TRUE(saves.Save("LEVEL_DATA", "imported"));
        ASSERT_TRUE(preferences.SetString("AssetBundle_production", "imported"));
    }
    // Gives up the test's own pointer; both stores are still in scope. The values are then read
    // through a second database object on the same folder, which shows that they reached the file.
    database.reset();
    auto reopened = OpenDatabase();
    EXPECT_EQ(SaveStore(reopened).Load("LEVEL_DATA"), "imported");
    EXPECT_EQ(PreferencesStore(reopened).GetString("AssetBundle_production"), "imported");
}
