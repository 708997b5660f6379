/*
 * Plays the real program for 600 headless frames and compares the saved entities with the level
 * layouts shipped as content. A test may write a script or a state file into its folder, hands the
 * paths to Play and gets back the "save" part of the exit dump. Values in that part are JSON texts
 * stored as strings, so the helpers parse them once more before comparing. Runs within one test
 * share the data folder, so a second Play continues from what the first one saved.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The save keys of the level's placed entities, each with the list of the level layout it mirrors.
const std::vector<std::pair<std::string, std::string>> kEntityKeys{{"STATIONS_DATA", "stationDataList"},
                                                                   {"RESOURCES_DATA", "resourceDataList"},
                                                                   {"GATES_DATA", "gateDataList"},
                                                                   {"FORGE_DATA", "forgeDataList"}};

/// The shipped layout of that game level.
json ShippedLevel(int index) {
    std::ifstream file(fs::path(QUARRY_CONTENT_DIR) / "Resources/Data/ConfigData/CD_LevelDataList.json");
    const json scenes = json::parse(file);
    // The levels are grouped in scenes, so both layers are searched and the first level with that
    // number wins.
    for (const json& scene : scenes.at("list")) {
        for (const json& level : scene.at("levelList")) {
            if (level.at("level") == index) {
                return level;
            }
        }
    }
    // A null value stands for a level that was not found; callers test for an object before they
    // use it.
    return json();
}

/// (config id, level, node) of each entry, as a set: the layout's and the records' orders need not agree.
std::multiset<std::string> Placements(const json& entries, const char* configId, const char* nodeId) {
    // A multiset keeps duplicates, so an entry recorded twice does not match a layout that has it
    // once.
    std::multiset<std::string> placements;
    for (const json& entry : entries) {
        // The level and the node are put in as JSON text, which lets values of different shapes be
        // joined into one comparable string. The member names are passed in because the layout and
        // the records spell them differently.
        placements.insert(entry.at(configId).get<std::string>() + " " + entry.at("level").dump() + " " +
                          entry.at(nodeId).dump());
    }
    return placements;
}

/// A headless run of 600 frames with a fixed seed, its exit dump read back.
class LevelRunTest : public testing::Test {
protected:
    json Play(std::vector<std::string> extra = {}) const {
        std::vector<std::string> arguments{"--headless", "--frames",     "600",        "--seed",
                                           "1",          "--dump-state", "--data-dir", data.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const support::ChildOutcome outcome = support::ChildProcess::Run(QUARRY_PROGRAM, arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        std::istringstream lines(outcome.out);
        std::string last;
        // The exit dump is the last line of stdout, so whatever was printed before it is passed
        // over.
        for (std::string line; std::getline(lines, line);) {
            last = line;
        }
        // Text that is not JSON gives a discarded value here, and the lookup of "save" then
        // throws, which fails the test.
        return json::parse(last, nullptr, false).at("save");
    }
    fs::path Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // its path is returned.
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }

    /// Every entity record of the dump is one of the level's layout: its configuration, level and node.
    static void ExpectRecordsOfLevel(const json& save, int index) {
        const json level = ShippedLevel(index);
        // A fatal assertion in a helper leaves just the helper, so the test that called it goes on
        // with its other checks.
        ASSERT_TRUE(level.is_object());
        for (const auto& [key, layoutList] : kEntityKeys) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(save.contains(key)) << save.dump();
            const json records = json::parse(save.at(key).get<std::string>()).at("list");
            // Equality works both ways: an entity that is missing from the save fails just as one
            // that the layout does not have.
            EXPECT_EQ(Placements(records, "config_id", "node_id"),
                      Placements(level.at(layoutList), "configId", "nodeId"));
        }
    }
    static std::set<std::string> RuntimeIds(const json& save) {
        // A set drops repeats, so its size falls short of the number of entities if two of them
        // share an id.
        std::set<std::string> ids;
        for (const auto& [key, layoutList] : kEntityKeys) {
            const json records = json::parse(save.at(key).get<std::string>()).at("list");
            for (const json& record : records) {
                ids.insert(record.at("runtime_id").get<std::string>());
            }
        }
        return ids;
    }
    static json Stored(const json& save, const std::string& key) {
        // A key that was never saved gives null and not an error, which lets a test treat absence
        // as a valid result.
        return save.contains(key) ? json::parse(save.at(key).get<std::string>()) : json();
    }

    support::TempFolder folder;
    // Built from the folder's path, so the folder has to be declared before it. The program gets a
    // subfolder, which keeps scripts and state files out of its data.
    fs::path data = folder.Path() / "data";
};

TEST_F(LevelRunTest, AFreshStartSavesLevelZerosEntitiesWithNewIdsWhichTheNextRunKeeps) {
    const json first = Play();

    ExpectRecordsOfLevel(first, 0);
    const std::set<std::string> ids = RuntimeIds(first);
    EXPECT_EQ(ids.size(), 9u) << "one new id per station, rock, gate and forge of level 0";
    // An empty id would count as one of the nine, so it is ruled out separately.
    EXPECT_EQ(ids.count(""), 0u);
    const json second = Play();
    for (const auto& [key, layoutList] : kEntityKeys) {
        SCOPED_TRACE(key);
        // The whole records are compared, ids included, so a second run that placed the entities
        // anew would fail even with the same layout.
        EXPECT_EQ(Stored(second, key), Stored(first, key));
    }
}

TEST_F(LevelRunTest, TheDKeyEndsLevelZeroAndLevelOneStartsOnNoGold) {
    // The key comes halfway through the 600 frames, which leaves time for level zero to start
    // before it and for level one to start and save after it.
    const fs::path script = Write("d.json", R"([{"frame": 300, "event": "key", "key": "D"}])");
    const fs::path state = Write(
        "state.json",
        json{{"save", {{"SOFT_CURRENCY_DATA", R"({"currency":1000.0})"}}}, {"preferences", json::object()}}.dump());

    const json save = Play({"--script", script.string(), "--import-state", state.string()});

    EXPECT_EQ(Stored(save, "LEVEL_DATA").at("current_game_level"), 1);
    // Level one's forge earns from its start; what level zero had is gone.
    const json gold = Stored(save, "SOFT_CURRENCY_DATA");
    // Null means that no gold was saved at all. Otherwise the sum must be below the 1000 imported,
    // since keeping it and earning more would give at least 1000.
    EXPECT_TRUE(gold.is_null() || gold.at("currency") < 1000.0) << gold;
    ExpectRecordsOfLevel(save, 1);
}

TEST_F(LevelRunTest, AnImportedLevelAndGoldAreKeptAndThatLevelsEntitiesWritten) {
    // The level and the gold are imported together, so the game starts straight in level one and
    // has no level change that could reset the gold.
    const fs::path state = Write(
        "state.json",
        json{{"save", {{"SOFT_CURRENCY_DATA", R"({"currency":50.0})"}, {"LEVEL_DATA", R"({"current_game_level":1})"}}},
             {"preferences", json::object()}}
            .dump());

    const json save = Play({"--import-state", state.string()});

    EXPECT_EQ(Stored(save, "LEVEL_DATA").at("current_game_level"), 1);
    EXPECT_GE(Stored(save, "SOFT_CURRENCY_DATA").at("currency"), 50.0) << "kept, with the forge's income on top";
    ExpectRecordsOfLevel(save, 1);
}

}  // namespace
