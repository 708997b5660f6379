/*
 * Checks the configuration validator against the shipped data and against data damaged on purpose.
 * Shipped data must pass without an error line; a table of cases then damages it in one way at a
 * time and names the line that must be logged. Each of these cases loads its own data, damages it,
 * starts capturing the log and only then runs the validator, whose returned count must equal the
 * captured error lines. Further tests hand it a small footprint lookup, which makes it also check
 * the nodes that placements cover.
 */
#include "model/config/ConfigDataValidator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/resources/Resources.hpp"
#include "model/config/ConfigJson.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/grid/IFootprintLookup.hpp"
#include "model/lookup/CardListModel.hpp"

namespace quarry {
namespace {

// Marks a case whose damage may break further rules too, so the total is left open. No real count
// is negative.
constexpr int kAnyCount = -1;

/// The shipped configuration, loaded fresh for each case so that a case's damage stays its own.
ConfigDataSet Shipped() {
    return ConfigDataSet::LoadAll();
}

// Searches by the level's own index, not by its position, and returns a reference so that a case's
// damage lands in the data set itself. An index that is not there throws, which fails the test
// rather than damaging some other level.
LevelVO& LevelOf(ConfigDataSet& data, int index) {
    for (const auto& scene : data.levels->list) {
        for (const auto& level : scene->levelList) {
            if (level->level == index) {
                return *level;
            }
        }
    }
    throw std::out_of_range("no level " + std::to_string(index));
}

std::shared_ptr<LevelResourceEntityData> CageOf(LevelVO& level) {
    for (const auto& rock : level.resourceDataList) {
        // A match at position 0 means that the id starts with the prefix, as "rock_cage_stone"
        // does.
        if (rock->configId.rfind("rock_cage", 0) == 0) {
            return rock;
        }
    }
    throw std::out_of_range("no cage");
}

// Parses the asset's JSON again, applies the change and fills a new object from the result. A data
// set keeps its old asset until the caller assigns the new one.
template <typename TAsset>
std::shared_ptr<TAsset> Reread(std::string_view path, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json json = nlohmann::json::parse(engine::Resources::Load(path).value());
    change(json);
    auto asset = std::make_shared<TAsset>();
    ConfigJson::ReadValue(json, *asset);
    return asset;
}

TEST(ConfigDataValidatorTest, ShippedDataPasses) {
    const ConfigDataSet data = Shipped();
    engine::CaptureLogSink log;

    EXPECT_EQ(ConfigDataValidator(data).Run(), 0u);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 0u);
}

TEST(ConfigDataValidatorTest, SecondLevelOfASceneLiesInTheRowsAfterTheFirst) {
    ConfigDataSet data = Shipped();
    // Move level 1 into level 0's scene, shifted by the first level's 9 rows.
    auto moved = data.levels->list[1]->levelList[0];
    // Rows 0 to 8 belong to the first level, so the moved level's row 0 becomes row 9.
    const auto shift = [](Vector2Int& node) { node.y += 9; };
    for (auto& slot : moved->agentCreationSlotDataList) {
        shift(slot.nodeId);
    }
    for (auto* list : {&moved->stationDataList, &moved->gateDataList, &moved->forgeDataList}) {
        for (auto& placement : *list) {
            shift(placement->nodeId);
        }
    }
    for (auto& rock : moved->resourceDataList) {
        shift(rock->nodeId);
    }
    // The level joins scene 0 before its old scene is erased. Its index stays in the data exactly
    // once, so no gap or repeat is reported beside the expected error.
    data.levels->list[0]->levelList.push_back(moved);
    data.levels->list.erase(data.levels->list.begin() + 1);
    engine::CaptureLogSink log;

    EXPECT_EQ(ConfigDataValidator(data).Run(), 1u) << "only the rule of one level per scene";
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "ConfigDataValidator => level scene 0 holds 2 levels; a scene holds exactly one"));
}

TEST(ConfigDataValidatorTest, NothingLoadedReportsEveryMissingAssetWithoutCrashing) {
    const ConfigDataSet data;
    engine::CaptureLogSink log;

    // Nothing was loaded into this set, so the validator has to report what is missing and go on
    // rather than reach through null pointers.
    EXPECT_EQ(ConfigDataValidator(data).Run(), 15u);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "ConfigDataValidator => the asset \"Data/ConfigData/CD_LevelDataList\" did not load"));
}

// Joins the captured entries into one text for failure messages, so an expected line that was not
// found can be compared with what was really logged.
std::string ErrorLines(const engine::CaptureLogSink& log) {
    std::string lines;
    for (const engine::LogEntry& entry : log.Entries()) {
        lines += entry.Line() + "\n";
    }
    return lines;
}

struct BrokenCase {
    const char* name;
    std::function<void(ConfigDataSet&)> damage;
    std::string expectedLine;
    // The total for the whole run, not just for the expected line; kAnyCount leaves it unchecked.
    int expectedErrors;
};

std::vector<BrokenCase> BrokenCases() {
    return {
        {"level in two scenes",
         [](ConfigDataSet& data) {
             // The copied scene points at the same level object, so index 3 is found twice though
             // there is one level.
             auto scene = std::make_shared<LevelSceneVO>(*data.levels->list[3]);
             data.levels->list.push_back(scene);
         },
         "level index 3 appears 2 times; it must be in exactly one scene", 1},
        {"level index gap", [](ConfigDataSet& data) { LevelOf(data, 3).level = 5; }, "level index 4 is missing",
         kAnyCount},
        {"no gate", [](ConfigDataSet& data) { LevelOf(data, 0).gateDataList.clear(); },
         "level 0 has 0 gates; it needs exactly one", 1},
        {"two forges",
         [](ConfigDataSet& data) {
             // The added pointer is the same forge on the same node. That breaks the rule of one
             // forge and the rule of one placement per origin, hence two errors.
             LevelVO& level = LevelOf(data, 2);
             level.forgeDataList.push_back(level.forgeDataList[0]);
         },
         "level 2 has 2 forges; it needs exactly one", 2},
        {"no gate chest row",
         [](ConfigDataSet& data) {
             auto& rows = data.chestRewards->_list;
             // Both conditions are needed: chest rows of other levels and of other sources stay,
             // so the gate row of level 1 is the one thing missing.
             std::erase_if(rows, [](const auto& row) {
                 return row->completedLevel == 1 && row->chestSource == EntityType::Gate;
             });
         },
         "level 1 has no gate chest row, so it cannot be finished", 1},
        {"slot outside the grid",
         [](ConfigDataSet& data) {
             // Columns run from 0 to 5, so 6 is the first one outside.
             LevelOf(data, 3).agentCreationSlotDataList[0].nodeId = {6, 0};
         },
         "level 3: the agent slot (6, 0) lies outside the grid", 1},
        {"slot at the any-slot node",
         [](ConfigDataSet& data) {
             LevelOf(data, 0).agentCreationSlotDataList[0].nodeId = {0, 0};
         },
         "level 0: an agent slot stands at node (0, 0); slots stay off (0, 0) so that no request for any free slot "
         "can be taken for it",
         1},
        {"no agent slot", [](ConfigDataSet& data) { LevelOf(data, 0).agentCreationSlotDataList.clear(); },
         "level 0 has no agent slot, so no agent can be bought or given there", 1},
        {"two rocks on one origin",
         [](ConfigDataSet& data) {
             LevelOf(data, 0).resourceDataList[1]->nodeId = {1, 3};
         },
         "level 0: resource \"rock_normal_stone\" at (1, 3) and resource \"rock_normal_stone\" at (1, 3) stand on "
         "one origin node",
         1},
        {"decoration on a rock's origin",
         [](ConfigDataSet& data) {
             // The id is added to the environment table first, so that the piece is a configured
             // one and its place is the one thing wrong.
             data.environment->Add("rock_pile", AgeType::StoneAge);
             auto piece = std::make_shared<LevelNodeEntityData>();
             piece->configId = "rock_pile";
             piece->nodeId = {0, 3};
             LevelOf(data, 0).environmentDataList.push_back(piece);
         },
         "level 0: resource \"rock_elixir_stone\" at (0, 3) and environment piece \"rock_pile\" at (0, 3) stand on "
         "one origin node",
         1},
        {"gate outside the grid",
         [](ConfigDataSet& data) {
             // Rows run from 0 to 8, so this is one step past the last.
             LevelOf(data, 1).gateDataList[0]->nodeId = {2, 9};
         },
         "level 1: gate \"gate_stone\" at (2, 9) lies outside the grid", 1},
        {"environment piece outside the grid",
         [](ConfigDataSet& data) {
             data.environment->Add("rock_pile", AgeType::StoneAge);
             auto piece = std::make_shared<LevelNodeEntityData>();
             piece->configId = "rock_pile";
             // A negative column tests the lower edge, where the cases above go past the upper
             // one.
             piece->nodeId = {-1, 4};
             LevelOf(data, 0).environmentDataList.push_back(piece);
         },
         "level 0: environment piece \"rock_pile\" at (-1, 4) lies outside the grid", 1},
        {"unconfigured station",
         [](ConfigDataSet& data) { LevelOf(data, 0).stationDataList[0]->configId = "station_unknown"; },
         "level 0: station \"station_unknown\" at (0, 5) is not configured", 1},
        {"agent level gap",
         [](ConfigDataSet& data) {
             // Positions in the JSON list start at 0, so 5 removes agent level 6.
             data.agents = Reread<CD_AgentDataList>(ConfigDataSet::kAgentDataPath,
                                                    [](nlohmann::json& json) { json["dict"].erase(5); });
         },
         "agent level 6 is missing", 1},
        {"cage of an unconfigured agent level", [](ConfigDataSet& data) { CageOf(LevelOf(data, 0))->level = 9; },
         "level 0: resource \"rock_cage_stone\" at (5, 6) is a cage of level 9, which is not a configured agent level",
         1},
        {"agent gift of an unconfigured level",
         [](ConfigDataSet& data) { data.spinWheel->GetSpinWheelConfigVO("gift_agent_2")->rewardValue = 12; },
         "the spin-wheel gift \"gift_agent_2\" gives agent level 12, which is not configured", 1},
        {"two cards for one station group",
         [](ConfigDataSet& data) {
             // The copy gets an id of its own, so the repeated-id rule stays quiet and the two
             // cards clash only in station type and card type.
             auto copy = std::make_shared<CardConfigVO>(*data.cards->GetCardConfigVO("card_science_common"));
             copy->configId = "card_science_common_2";
             data.cards->dict.Add(copy->configId, copy);
         },
         "there are 2 station cards of station type 10 and card type 0; the stations placed need exactly one", 1},
        {"no Common forge card",
         [](ConfigDataSet& data) {
             // The cards form a JSON array, so the matching one is taken out by moving the rest
             // forward and cutting off the tail.
             data.cards = Reread<CD_CardDataList>(CardListModel::kDataPath, [](nlohmann::json& json) {
                 auto& cards = json["dict"];
                 cards.erase(
                     std::remove_if(cards.begin(), cards.end(),
                                    [](const nlohmann::json& card) { return card["configId"] == "card_forge_common"; }),
                     cards.end());
             });
         },
         "there are 0 Common forge cards; the forge needs exactly one", kAnyCount},
        {"two Common forge cards",
         [](ConfigDataSet& data) {
             auto copy = std::make_shared<CardConfigVO>(*data.cards->GetCardConfigVO("card_forge_common"));
             copy->configId = "card_forge_common_2";
             data.cards->dict.Add(copy->configId, copy);
         },
         "there are 2 Common forge cards; the forge needs exactly one", 1},
        {"seven gifts", [](ConfigDataSet& data) { data.spinWheel->list.pop_back(); },
         "there are 7 spin-wheel gifts; the wheel has 8 slots", 1},
        {"only agent gifts can be drawn",
         [](ConfigDataSet& data) {
             // Agent gifts keep their chance, so the wheel as a whole can still be drawn; the rule
             // looks at the other gifts by themselves.
             for (const auto& gift : data.spinWheel->list) {
                 if (gift->giftType != SpinWheelGiftType::Agent) {
                     gift->probabilty = 0;
                 }
             }
         },
         "no spin-wheel gift other than an agent has a positive probabilty, so a full grid draws nothing", 1},
        {"upgrade rows not ascending", [](ConfigDataSet& data) { data.forgeUpgrades->list[2].requireLevel = 25; },
         "Data/ConfigData/Upgrade/CD_ForgeUpgradeDataList: row 2 (level 25) does not rise above the row before it "
         "(level 25)",
         1},
        {"gift id twice",
         [](ConfigDataSet& data) { data.spinWheel->list[1]->configId = data.spinWheel->list[0]->configId; },
         "CD_SpinWheelDataList: the id \"gift_time_skip_5\" is used more than once", 1},
        {"agent id twice",
         [](ConfigDataSet& data) {
             data.agents = Reread<CD_AgentDataList>(
                 ConfigDataSet::kAgentDataPath, [](nlohmann::json& json) { json["dict"].push_back(json["dict"][0]); });
         },
         "CD_AgentDataList: the id \"agent_level_1\" is used more than once", 1},
        {"chest row of no level",
         [](ConfigDataSet& data) {
             // The copy goes to the end, where its row number is 15 because the shipped table has
             // rows 0 to 14.
             auto row = std::make_shared<MiningCompleteChestReward>(*data.chestRewards->_list[0]);
             row->completedLevel = 9;
             data.chestRewards->_list.push_back(row);
         },
         "chest row 15 belongs to level 9, which does not exist", 1},
        {"card reward of no card",
         [](ConfigDataSet& data) {
             // The message prints the enum values: Resource is 2, Production is 5 and Common is 0.
             auto cards = std::make_shared<LevelCompleteCardReward>();
             cards->rewards.push_back({EntityType::Resource, StationType::Production, CardType::Common, 1});
             data.chestRewards->_list[0]->cardReward = cards;
         },
         "chest row 0: the card reward for entity type 2, station type 5 and card type 0 matches no card", 1},
        {"station character of no card",
         [](ConfigDataSet& data) {
             auto character = std::make_shared<StationCharacterConfigVO>();
             character->configId = "worker";
             character->cardConfigId = "card_none";
             data.stationCharacters->_list.push_back(character);
         },
         "the station character \"worker\" names the card \"card_none\", which is not configured", 1},
        {"level multiplier of no level",
         [](ConfigDataSet& data) { data.stationLevelMultipliers->list[0].gameLevel = 5; },
         "station level multiplier row 0 is for game level 5, which does not exist", 1},
        {"asset not loaded", [](ConfigDataSet& data) { data.gates = nullptr; },
         "the asset \"Data/ConfigData/CD_GateDataList\" did not load", 1},
        {"station tick of 0 seconds",
         [](ConfigDataSet& data) { data.stations->dict.Find("station_science_common")->SetDurationValue(0.0f); },
         "station \"station_science_common\" has the tick length 0.000000; a tick must last more than 0 seconds", 1},
        {"forge tick that is not a number",
         [](ConfigDataSet& data) {
             // Every ordered comparison with NaN is false, so a test for "0 or less" would let it
             // through; the rule has to demand a value above 0.
             data.forges->dict.Values()[0]->SetDurationValue(std::numeric_limits<float>::quiet_NaN());
         },
         "forge \"forge_stone\" has the tick length nan; a tick must last more than 0 seconds", 1},
        {"placed Food station",
         [](ConfigDataSet& data) {
             data.stations->dict.Find("station_production_common")->SetStationType(StationType::Food);
         },
         "level 0: station \"station_production_common\" at (0, 5) of station type 15 and card type 0 earns nothing "
         "once mined",
         kAnyCount},
        {"scene without a level",
         [](ConfigDataSet& data) { data.levels->list.push_back(std::make_shared<LevelSceneVO>()); },
         "level scene 4 holds 0 levels; a scene holds exactly one", 1},
        {"scene with two levels",
         [](ConfigDataSet& data) {
             // Unlike the test that moves a level, this one does not shift the nodes into the rows
             // after the first level, so other rules may complain as well.
             data.levels->list[0]->levelList.push_back(data.levels->list[3]->levelList[0]);
             data.levels->list.pop_back();
         },
         "level scene 0 holds 2 levels; a scene holds exactly one", kAnyCount},
        {"miner without power", [](ConfigDataSet& data) { data.agents->dict.Find("agent_level_3")->basePower = 0.0; },
         "agent level 3 has the base power 0.000000, which is not a number above 0, so it cannot be finished", 1},
        {"miner of no number power",
         [](ConfigDataSet& data) {
             data.agents->dict.Find("agent_level_2")->basePower = std::numeric_limits<double>::quiet_NaN();
         },
         "agent level 2 has the base power nan, which is not a number above 0, so it cannot be finished", 1},
        {"merged miner weaker than the last level",
         [](ConfigDataSet& data) { data.agents->dict.Find("agent_level_4")->basePower = 3.0; },
         "agent level 4 has the base power 3.000000, below level 3's 4.000000, so it cannot be finished", 1},
        {"rock of level 0", [](ConfigDataSet& data) { LevelOf(data, 0).resourceDataList[0]->level = 0; },
         "level 0: resource \"rock_normal_stone\" at (1, 3) has level 0, below 1, so it cannot be finished", kAnyCount},
        {"gate walled in",
         [](ConfigDataSet& data) {
             // The gate at (2, 8) stands in the last row, so three sides are on the grid: left,
             // right and the row before. A separate copy of the rock fills each one, because a
             // shared object would have one node for all three.
             LevelVO& level = LevelOf(data, 0);
             for (const Vector2Int side : {Vector2Int{1, 8}, Vector2Int{3, 8}, Vector2Int{2, 7}}) {
                 auto rock = std::make_shared<LevelResourceEntityData>(*level.resourceDataList[0]);
                 rock->nodeId = side;
                 level.resourceDataList.push_back(rock);
             }
         },
         "level 0: no node beside gate \"gate_stone\" at (2, 8) is free of placements, so it cannot be finished", 1},
        {"placed Epic Production station",
         [](ConfigDataSet& data) {
             data.stations->dict.Find("station_production_common")->SetCardType(CardType::Epic);
         },
         "level 0: station \"station_production_common\" at (0, 5) of station type 5 and card type 2 earns nothing "
         "once mined",
         kAnyCount},
    };
}

TEST(ConfigDataValidatorTest, EachBrokenRuleIsReportedOnce) {
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.name);
        ConfigDataSet data = Shipped();
        c.damage(data);
        engine::CaptureLogSink log;

        const std::size_t errors = ConfigDataValidator(data).Run();

        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "ConfigDataValidator => " + c.expectedLine))
            << ErrorLines(log);
        // This holds for open totals too: the returned count and the logged errors must agree.
        EXPECT_EQ(errors, log.CountOf(engine::LogLevel::Error));
        if (c.expectedErrors != kAnyCount) {
            EXPECT_EQ(errors, static_cast<std::size_t>(c.expectedErrors));
        }
    }
}

/// Stone-age templates: 2 x 2 nodes for the chest rock and the workshop, one node for the rest; no other bundle.
class SquareFootprints final : public IFootprintLookup {
public:
    // Returns the covered nodes as offsets from the origin, with x for the column and z for the
    // row: a marker (1, 0, 1) on an object at (5, 3) covers (6, 4).
    [[nodiscard]] std::optional<std::vector<engine::Vector3>> FindMarkers(AssetBundleType bundle,
                                                                          std::string_view name) const override {
        // An empty optional says that the bundle has no such template, which differs from an empty
        // list of markers.
        if (bundle != AssetBundleType::StoneAge) {
            return std::nullopt;
        }
        if (name != "stone chest rock" && name != "workshop") {
            return std::vector<engine::Vector3>{{0, 0, 0}};
        }
        return std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}};
    }
};

/// Every template covers its origin alone.
class SingleNodeFootprints final : public IFootprintLookup {
public:
    // A marker at offset 0 stays there however a placement is turned or scaled, so size can add no
    // overlap and nothing over the edge.
    [[nodiscard]] std::optional<std::vector<engine::Vector3>> FindMarkers(AssetBundleType bundle,
                                                                          std::string_view name) const override {
        static_cast<void>(bundle);
        static_cast<void>(name);
        return std::vector<engine::Vector3>{{0, 0, 0}};
    }
};

TEST(ConfigDataValidatorTest, ShippedLayoutsCoverNoNodeTwice) {
    const ConfigDataSet data = Shipped();
    const SingleNodeFootprints footprints;

    // Passing the lookup adds the footprint rules to the run. The validator is given its address,
    // so the lookup has to outlive it.
    EXPECT_EQ(ConfigDataValidator(data, &footprints).Run(), 0u);
}

struct FootprintCase {
    const char* name;
    std::function<void(LevelVO&)> change;
    // The complete set for the run, since its size is also the expected total.
    std::vector<std::string> expectedLines;
};

TEST(ConfigDataValidatorTest, FootprintsStayOnTheGridAndApart) {
    // Level 0's chest rock (index 3) stands at the right edge, at (5, 3); its workshop at (0, 5).
    const auto chestInside = [](LevelVO& level) { level.resourceDataList[3]->nodeId = {3, 4}; };
    // In the first case the shipped place is already wrong for this size: a 2 x 2 rock at (5, 3)
    // also covers (5, 4), (6, 3) and (6, 4), and the two nodes in column 6 are outside.
    const std::vector<FootprintCase> cases{
        {"2 x 2 over the right edge",
         [](LevelVO&) {},
         {"level 0: resource \"rock_chest_stone\" at (5, 3) covers (6, 3), outside the grid",
          "level 0: resource \"rock_chest_stone\" at (5, 3) covers (6, 4), outside the grid"}},
        {"overlapping",
         [&](LevelVO& level) {
             // The chest rock is moved away from the edge first, or its two errors would add to
             // the expected one.
             chestInside(level);
             // The workshop at (0, 5) covers columns 0 and 1 in rows 5 and 6, so (1, 6) is its far
             // corner, not its origin. Comparing origins alone would miss this.
             level.resourceDataList[4]->nodeId = {1, 6};
         },
         {"level 0: station \"station_production_common\" at (0, 5) and resource \"rock_diamond_stone\" at (1, 6) "
          "both cover (1, 6)"}},
        {"turned and scaled",
         [&](LevelVO& level) {
             chestInside(level);
             // The scale makes the marker (1, 0, 1) into (2, 0, 1), and half a turn about y makes
             // that (-2, 0, -1). From (2, 5) it reaches (0, 4), where the elixir rock is put.
             // Without the scale it would reach (1, 4) and without the turn (4, 6), so the error
             // appears only when both are applied.
             level.stationDataList[0]->nodeId = {2, 5};
             level.stationDataList[0]->localEuler = {0, 180, 0};
             level.stationDataList[0]->scale = {2, 1, 1};
             level.resourceDataList[2]->nodeId = {0, 4};
         },
         {"level 0: station \"station_production_common\" at (2, 5) and resource \"rock_elixir_stone\" at (0, 4) "
          "both cover (0, 4)"}},
    };
    for (const FootprintCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigDataSet data = Shipped();
        // Level 1 has its chest rock at the edge too: inside, it stays clear of the rest.
        LevelOf(data, 1).resourceDataList[3]->nodeId = {3, 1};
        c.change(LevelOf(data, 0));
        const SquareFootprints footprints;
        engine::CaptureLogSink log;

        const std::size_t errors = ConfigDataValidator(data, &footprints).Run();

        for (const std::string& line : c.expectedLines) {
            EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "ConfigDataValidator => " + line)) << ErrorLines(log);
        }
        // An exact total shows that neither the other placements nor level 1 add errors.
        EXPECT_EQ(errors, c.expectedLines.size()) << ErrorLines(log);
    }
}

TEST(ConfigDataValidatorTest, FootprintCheckAloneLeavesTheOtherRulesToTheFirstCheck) {
    ConfigDataSet data = Shipped();
    // With level 1's chest rock inside, the two errors expected below come from level 0.
    LevelOf(data, 1).resourceDataList[3]->nodeId = {3, 1};
    // Having no agent slot is an error for the full run, but this call checks footprints alone and
    // must not count it.
    LevelOf(data, 0).agentCreationSlotDataList.clear();
    const SquareFootprints footprints;
    engine::CaptureLogSink log;

    const std::size_t errors = ConfigDataValidator(data, &footprints).RunFootprints();

    EXPECT_EQ(errors, 2u) << ErrorLines(log);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "ConfigDataValidator => level 0: resource \"rock_chest_stone\" at "
                            "(5, 3) covers (6, 3), outside the grid"))
        << ErrorLines(log);
}

}  // namespace
}  // namespace quarry
