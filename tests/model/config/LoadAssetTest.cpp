/*
 * Drives LoadAsset from JSON text to typed config records. Each case sets up a ResourceFolder,
 * usually writes text at a resource path, loads that path as a config type and then checks either
 * the records or the error log. Missing, unparsable and malformed assets all come back as null, so
 * the log line is what tells these failures apart. Cases that inspect the log create the
 * CaptureLogSink before calling LoadAsset, because the line is written during the load.
 */
#include "model/config/LoadAsset.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "model/config/CD_AgentDataList.hpp"
#include "model/config/CD_ForgeUpgradeDataList.hpp"
#include "model/config/CD_LevelDataList.hpp"
#include "model/config/CD_StationDataList.hpp"
#include "model/config/RD_GameStatus.hpp"
#include "support/ResourceFolder.hpp"

namespace quarry {
namespace {

// Shared by the record-order case and the malformed-member table; the table also expects to see it
// quoted inside the error line.
constexpr std::string_view kPath = "Data/ConfigData/CD_AgentDataList";

TEST(LoadAssetTest, ReadsRecordsInFileOrderWithTheirOwnFields) {
    support::ResourceFolder folder;
    // Record "b" stands before "a" on purpose: a list sorted by id would give a, b, while the file
    // order expected below is b, a.
    folder.Write(kPath, R"({"dict": [
        {"configId": "b", "name": "Second", "ageType": 1, "level": 2, "basePower": 2.5},
        {"configId": "a", "name": "First", "ageType": 5, "level": 1, "basePower": 1}]})");

    const auto asset = LoadAsset<CD_AgentDataList>(kPath);

    ASSERT_NE(asset, nullptr);
    const auto configs = asset->GetConfigDataList();
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[0]->configId, "b");
    EXPECT_EQ(configs[1]->configId, "a");
    // Lookup goes by configId, whatever the position in the list. An id that no record has, such
    // as "c" below, gives null, hence the stop on null before the fields are read.
    const auto second = asset->dict.Find("b");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->level, 2);
    // 2.5 has an exact binary form, so comparing for equality without a tolerance is sound here.
    EXPECT_EQ(second->basePower, 2.5);
    EXPECT_EQ(second->ageType, AgeType::Shared);
    EXPECT_EQ(asset->dict.Find("c"), nullptr);
}

// The JSON mixes two spellings: configId, name and ageType start in lower case, while StationType,
// CardType, EarningValue, PriceValue and DurationValue start with a capital. Enum members arrive
// as numbers, so StationType 10 must read as Science and CardType 1 as Rare.
TEST(LoadAssetTest, StationPropertiesUseTheirCapitalisedNames) {
    support::ResourceFolder folder;
    folder.Write("Stations", R"({"dict": [{"configId": "s", "name": "S", "ageType": 5, "StationType": 10,
        "CardType": 1, "EarningValue": 2.5, "PriceValue": 12, "DurationValue": 3.5}]})");

    const auto asset = LoadAsset<CD_StationDataList>("Stations");

    ASSERT_NE(asset, nullptr);
    const auto station = asset->dict.Find("s");
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->StationType(), StationType::Science);
    EXPECT_EQ(station->CardType(), CardType::Rare);
    EXPECT_EQ(station->EarningValue(), 2.5);
    EXPECT_EQ(station->PriceValue(), 12.0);
    EXPECT_EQ(station->DurationValue(), 3.5f);
}

TEST(LoadAssetTest, MissingPathGivesNothingAndOneErrorLine) {
    support::ResourceFolder folder;
    engine::CaptureLogSink log;

    EXPECT_EQ(LoadAsset<RD_GameStatus>("Data/GameStatus"), nullptr);
    // The exact line names the requested type and the quoted path. The count after it makes sure
    // that the failure is reported once and not repeated by another layer.
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "LoadAsset => no asset RD_GameStatus at \"Data/GameStatus\""));
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
}

TEST(LoadAssetTest, TextThatIsNotJsonGivesNothingAndSaysSo) {
    support::ResourceFolder folder;
    // The text ends right after the colon, where a value has to follow, so parsing fails before
    // any member can be examined.
    folder.Write("Data/GameStatus", "{\"gameWorkspace\": ");
    engine::CaptureLogSink log;

    EXPECT_EQ(LoadAsset<RD_GameStatus>("Data/GameStatus"), nullptr);
    // The match stops at the colon and space, which leaves the parser's own wording after it free
    // to differ.
    EXPECT_TRUE(log.Contains("LoadAsset => asset RD_GameStatus at \"Data/GameStatus\" is not valid JSON: "));
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
}

// Paths join member names with dots and give array places in brackets, as in dict[0].level. A
// problem with the root value itself has no path in front. The message also shows the value that
// was found, unless the member is missing.
TEST(LoadAssetTest, MalformedMembersAreNamedByTheirPath) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Both number limits have a row: 2.5 is not whole, and 4294967296 is 2^32, which would wrap to
    // 0 if it were cut to 32 bits. The last row shows that _requireValidation is checked when
    // present, although the loads that succeed in the other cases leave it out.
    const std::array kCases{
        Case{R"([])", "expected an object, found []"},
        Case{R"({})", "dict: missing member"},
        Case{R"({"dict": {}})", "dict: expected an array, found {}"},
        Case{R"({"dict": [null]})", "dict[0]: expected an object, found null"},
        Case{R"({"dict": [{"configId": "a", "name": "A", "ageType": 1, "level": 2.5, "basePower": 1}]})",
             "dict[0].level: expected a 32-bit integer, found 2.5"},
        Case{R"({"dict": [{"configId": "a", "name": "A", "ageType": 1, "level": 4294967296, "basePower": 1}]})",
             "dict[0].level: expected a 32-bit integer, found 4294967296"},
        Case{R"({"dict": [{"configId": "a", "name": "A", "ageType": "StoneAge", "level": 1, "basePower": 1}]})",
             "dict[0].ageType: expected a 32-bit integer, found \"StoneAge\""},
        Case{R"({"dict": [{"configId": 7, "name": "A", "ageType": 1, "level": 1, "basePower": 1}]})",
             "dict[0].configId: expected a string, found 7"},
        Case{R"({"dict": [{"configId": "a", "name": "A", "ageType": 1, "level": 1}]})",
             "dict[0].basePower: missing member"},
        Case{R"({"_requireValidation": 1, "dict": []})", "_requireValidation: expected true or false, found 1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // Folder and sink are made anew for each row, so neither text nor log lines from an
        // earlier row can satisfy this one.
        support::ResourceFolder folder;
        folder.Write(kPath, c.text);
        engine::CaptureLogSink log;

        EXPECT_EQ(LoadAsset<CD_AgentDataList>(kPath), nullptr);
        // The path is turned into a std::string first because a string_view cannot be appended to
        // a string literal with +.
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "LoadAsset => asset CD_AgentDataList at \"" +
                                                             std::string(kPath) + "\" is malformed: " + c.problem));
    }
}

// 1e300 is a valid double but far above the largest float, about 3.4e38, so it has to be refused
// instead of becoming infinity. The message prints the parsed number, hence 1e+300 and not the
// 1e300 of the text.
TEST(LoadAssetTest, SinglePrecisionMembersRefuseNumbersBeyondTheirRange) {
    support::ResourceFolder folder;
    folder.Write("Upgrades", R"({"list": [{"requireLevel": 1, "multiplier": 1e300, "elixirEarning": 0}]})");
    engine::CaptureLogSink log;

    EXPECT_EQ(LoadAsset<CD_ForgeUpgradeDataList>("Upgrades"), nullptr);
    EXPECT_TRUE(log.Contains("list[0].multiplier: expected a single-precision number, found 1e+300"));
}

TEST(LoadAssetTest, LevelLayoutReadsNestedRecordsAndAllowsNoChest) {
    support::ResourceFolder folder;
    folder.Write("Levels", R"({"list": [{"ageType": 5, "levelList": [{
        "level": 3, "gridSize": {"x": 4, "y": 5},
        "agentCreationSlotDataList": [{"nodeId": {"x": 1, "y": 0}, "nodeState": 1}],
        "stationDataList": [],
        "resourceDataList": [{"configId": "rock", "level": 2, "nodeId": {"x": 2, "y": 3},
            "localEuler": {"x": 0, "y": 90, "z": 0}, "scale": {"x": 1, "y": 1, "z": 1},
            "elixirEarning": 4, "diamondEarning": 1, "chestReward": null}],
        "environmentDataList": [], "gateDataList": [], "forgeDataList": [],
        "floorDataList": [{"configID": "floor", "ageType": 5, "position": {"x": 1.5, "y": 0, "z": 2}}]}]}]})");

    const auto asset = LoadAsset<CD_LevelDataList>("Levels");

    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->list.size(), 1u);
    // This reference points into the loaded asset, so the asset must stay alive while it is used.
    // The at(0) calls throw on an empty list, which fails the test cleanly.
    const LevelVO& level = *asset->list[0]->levelList.at(0);
    // The text has no isLevelActive, and the load still succeeds with false, unlike basePower
    // above, whose absence is an error.
    EXPECT_FALSE(level.isLevelActive);
    EXPECT_EQ(level.gridSize, (Vector2Int{4, 5}));
    EXPECT_EQ(level.agentCreationSlotDataList.at(0).nodeState, NodeState::Occupied);
    const LevelResourceEntityData& rock = *level.resourceDataList.at(0);
    EXPECT_EQ(rock.nodeId, (Vector2Int{2, 3}));
    EXPECT_EQ(rock.localEuler, (engine::Vector3{0.0f, 90.0f, 0.0f}));
    EXPECT_EQ(rock.elixirEarning, 4);
    // An explicit JSON null is accepted for the chest and becomes a null pointer.
    EXPECT_EQ(rock.chestReward, nullptr);
    EXPECT_EQ(level.floorDataList.at(0).configID, "floor");
    EXPECT_EQ(level.floorDataList.at(0).position, (engine::Vector3{1.5f, 0.0f, 2.0f}));
}

}  // namespace
}  // namespace quarry
