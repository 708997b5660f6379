#include "app/StateFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <memory>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "support/TempFolder.hpp"

namespace {

class StateFileTest : public testing::Test {
protected:
    support::TempFolder folder;
    std::shared_ptr<engine::SaveDatabase> database = std::make_shared<engine::SaveDatabase>(folder.Path());
    engine::SaveStore save{database};
    engine::PreferencesStore preferences{database};
};

}  // namespace

TEST_F(StateFileTest, DumpHoldsEveryWrittenKeyWithItsExactText) {
    ASSERT_TRUE(save.Save("SOFT_CURRENCY_DATA", R"({"amount":0.1000000000000000055511151231257827})"));
    ASSERT_TRUE(preferences.SetString("AssetBundle_production", "[]"));
    const nlohmann::json dump = nlohmann::json::parse(quarry::StateFile::Dump(save, preferences));
    EXPECT_EQ(dump["save"]["SOFT_CURRENCY_DATA"], R"({"amount":0.1000000000000000055511151231257827})");
    EXPECT_EQ(dump["preferences"]["AssetBundle_production"], "[]");
    EXPECT_FALSE(dump["save"].contains("ELIXIR_CURRENCY_DATA"));
}

TEST_F(StateFileTest, ImportOfADumpRestoresBothStores) {
    ASSERT_TRUE(save.Save("LEVEL_DATA", R"({"level":3})"));
    ASSERT_TRUE(preferences.SetString("AssetBundle_development", R"([{"v":1}])"));
    const std::string dump = quarry::StateFile::Dump(save, preferences);

    support::TempFolder other;
    auto otherDatabase = std::make_shared<engine::SaveDatabase>(other.Path());
    engine::SaveStore otherSave(otherDatabase);
    engine::PreferencesStore otherPreferences(otherDatabase);
    ASSERT_TRUE(quarry::StateFile::Import(dump, otherSave, otherPreferences));
    EXPECT_EQ(quarry::StateFile::Dump(otherSave, otherPreferences), dump);
}

TEST_F(StateFileTest, MalformedFilesChangeNothing) {
    ASSERT_TRUE(save.Save("LEVEL_DATA", "kept"));
    constexpr std::array kBad{"not json", "[]", R"({"save":[]})", R"({"save":{"LEVEL_DATA":"new","X":1}})",
                              R"({"save":{"LEVEL_DATA":"new"},"preferences":{"P":null}})"};
    for (const char* text : kBad) {
        SCOPED_TRACE(text);
        engine::CaptureLogSink log;
        EXPECT_FALSE(quarry::StateFile::Import(text, save, preferences));
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
        EXPECT_EQ(save.Load("LEVEL_DATA"), "kept");
        EXPECT_TRUE(preferences.Entries().empty());
    }
}
