/*
 * Checks StateFile, which turns the save and preferences stores into one JSON text and reads such
 * a text back into them. The fixture opens both stores on one database in a temporary folder, and
 * the tests write through the stores, then call Dump or Import and look at the stores again. A log
 * sink created just before an import shows whether it was silent or reported exactly one error.
 * The last test adds an engine and a SaveThrottle, to see how a dump behaves while a newer text is
 * still waiting.
 */
#include "app/StateFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "model/player/SaveThrottle.hpp"
#include "model/player/TextSource.hpp"
#include "support/TempFolder.hpp"

namespace {

using ImportResult = quarry::StateFile::ImportResult;

class StateFileTest : public testing::Test {
protected:
    support::TempFolder folder;
    // The declaration order matters: the folder must exist before the database is opened in it,
    // and both stores are built on that one database.
    std::shared_ptr<engine::SaveDatabase> database = std::make_shared<engine::SaveDatabase>(folder.Path());
    engine::SaveStore save{database};
    engine::PreferencesStore preferences{database};
};

}  // namespace

TEST_F(StateFileTest, DumpHoldsEveryWrittenKeyWithItsExactText) {
    // The number has more digits than a double prints back. Had the text been parsed and written
    // out again, the digits would change, so an equal result shows that it is carried as a plain
    // string.
    ASSERT_TRUE(save.Save("SOFT_CURRENCY_DATA", R"({"amount":0.1000000000000000055511151231257827})"));
    ASSERT_TRUE(preferences.SetString("AssetBundle_production", "[]"));
    const nlohmann::json dump = nlohmann::json::parse(quarry::StateFile::Dump({}, save, preferences));
    EXPECT_EQ(dump["save"]["SOFT_CURRENCY_DATA"], R"({"amount":0.1000000000000000055511151231257827})");
    EXPECT_EQ(dump["preferences"]["AssetBundle_production"], "[]");
    // A key that was not written must be absent from the dump, not present with a default.
    EXPECT_FALSE(dump["save"].contains("ELIXIR_CURRENCY_DATA"));
}

TEST_F(StateFileTest, ImportOfADumpRestoresBothStores) {
    ASSERT_TRUE(save.Save("LEVEL_DATA", R"({"level":3})"));
    ASSERT_TRUE(preferences.SetString("AssetBundle_development", R"([{"v":1}])"));
    const std::string dump = quarry::StateFile::Dump({}, save, preferences);

    // A second folder with its own database, so what is found there afterwards can only have come
    // from the import.
    support::TempFolder other;
    auto otherDatabase = std::make_shared<engine::SaveDatabase>(other.Path());
    engine::SaveStore otherSave(otherDatabase);
    engine::PreferencesStore otherPreferences(otherDatabase);
    ASSERT_EQ(quarry::StateFile::Import(dump, otherSave, otherPreferences), ImportResult::Imported);
    // Compares the whole text, so a lost key, a changed value or a different order of the keys
    // would all show.
    EXPECT_EQ(quarry::StateFile::Dump({}, otherSave, otherPreferences), dump);
}

TEST_F(StateFileTest, ImportTakesTheShapesOfADumpOnly) {
    struct Case {
        std::string_view text;
        ImportResult result;
        std::string_view error;
    };
    constexpr std::array kCases{
        Case{"{}", ImportResult::NotADump, R"(neither "save" nor "preferences")"},
        Case{R"({"saves":{"LEVEL_DATA":"new"}})", ImportResult::NotADump, R"(a member "saves")"},
        Case{R"({"save":{"LEVEL_DATA":"new"},"extra":1})", ImportResult::NotADump, R"(a member "extra")"},
        Case{R"({"frame":1,"wallClock":"2024-01-01T00:00:00"})", ImportResult::NotADump, "neither"},
        Case{R"({"save":{"LEVEL_DATA":"new"},"preferences":{"P":"p"}})", ImportResult::Imported, ""},
        Case{R"({"preferences":{"P":"p"}})", ImportResult::Imported, ""},
        Case{R"({"frame":1,"wallClock":"2024-01-01T00:00:00","save":{"LEVEL_DATA":"new"}})", ImportResult::Imported,
             ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // Written anew for every case, because an import that succeeded in an earlier round has
        // left "new" behind.
        ASSERT_TRUE(save.Save("LEVEL_DATA", "kept"));
        // Created after the save above and fresh in each round, so the entries counted below
        // belong to this import.
        const engine::CaptureLogSink log;
        EXPECT_EQ(quarry::StateFile::Import(c.text, save, preferences), c.result);
        if (c.result == ImportResult::Imported) {
            EXPECT_EQ(log.Entries().size(), 0u);
            // An import leaves keys it does not name as they were: the case holding just
            // "preferences" succeeds, and LEVEL_DATA is still "kept".
            EXPECT_EQ(save.Load("LEVEL_DATA"), c.text.find("LEVEL_DATA") != std::string_view::npos ? "new" : "kept");
        } else {
            // An ASSERT, since the message of the next check reads the first entry.
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_TRUE(log.Contains(c.error)) << log.Entries()[0].Line();
            EXPECT_EQ(save.Load("LEVEL_DATA"), "kept");
        }
    }
}

TEST_F(StateFileTest, MalformedFilesChangeNothing) {
    ASSERT_TRUE(save.Save("LEVEL_DATA", "kept"));
    // The last two texts begin with a usable LEVEL_DATA and go wrong later, at a number and at a
    // null. They show that the whole document is checked before the first key is written.
    constexpr std::array kBad{"not json", "[]", R"({"save":[]})", R"({"save":{"LEVEL_DATA":"new","X":1}})",
                              R"({"save":{"LEVEL_DATA":"new"},"preferences":{"P":null}})"};
    for (const char* text : kBad) {
        SCOPED_TRACE(text);
        engine::CaptureLogSink log;
        EXPECT_EQ(quarry::StateFile::Import(text, save, preferences), ImportResult::NotADump);
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
        EXPECT_EQ(save.Load("LEVEL_DATA"), "kept");
        // No case here writes preferences beforehand, so a single entry would mean that part of a
        // rejected file got in.
        EXPECT_TRUE(preferences.Entries().empty());
    }
}

TEST_F(StateFileTest, ADumpInsideAThrottleWindowShowsTheOlderTextAndLeavesTheNewOnePending) {
    engine::Engine engine{engine::EngineSettings{.seed = 1, .steppedClocks = true, .wallClockStart = std::nullopt}};
    // A second SaveStore on the fixture's database, so what the throttle writes through it can be
    // read through save.
    const auto store = std::make_shared<engine::SaveStore>(database);
    quarry::SaveThrottle throttle(engine);
    throttle.Save(store, quarry::TextSource::Fixed(R"({"currency":1.0})"), "SOFT_CURRENCY_DATA");
    engine.RunFrame(1.0f / 60.0f);
    // Comes one frame after the first save of the same key, still within the throttle's window, so
    // this text is held back while the first is already stored.
    throttle.Save(store, quarry::TextSource::Fixed(R"({"currency":2.0})"), "SOFT_CURRENCY_DATA");

    const nlohmann::json inside = nlohmann::json::parse(quarry::StateFile::Dump({}, save, preferences));

    EXPECT_EQ(inside["save"]["SOFT_CURRENCY_DATA"], R"({"currency":1.0})");
    EXPECT_TRUE(throttle.HasPendingText("SOFT_CURRENCY_DATA")) << "the dump forced nothing out";
    // Runs 180 frames of 1/60 second, 3 seconds of engine time, which is enough for the window to
    // pass and the waiting text to be written.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        engine.RunFrame(1.0f / 60.0f);
    }
    const nlohmann::json after = nlohmann::json::parse(quarry::StateFile::Dump({}, save, preferences));
    EXPECT_EQ(after["save"]["SOFT_CURRENCY_DATA"], R"({"currency":2.0})");
}
