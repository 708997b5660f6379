/*
 * Checks how the player model loads, changes and saves its data, comparing both its getters and
 * the JSON stored under each save key. LoadedModel builds a model over the fixture's stores, so
 * calling it again after a save shows what survives a reload. The fixture also controls time:
 * AtSecond and EndFrame drive the throttled writes, and the wall clock drives the free spin.
 * Another group of tests stores damaged or unusual text before loading, and expects the readable
 * part to load, an error line for each loss, and the stored text kept under the key with
 * ".corrupt" added.
 */
#include "model/player/PlayerModel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/CaptureLogSink.hpp"
#include "model/config/GateConfigVO.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "model/config/ResourceConfigVO.hpp"
#include "model/config/StationConfigVO.hpp"
#include "model/player/PlayerTestFixture.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "support/ResourceFolder.hpp"
#include "toolkit/InjectionException.hpp"

namespace quarry {
namespace {

using engine::LogLevel;
using Keys = SaveLoadStrings;

// Only the runtime id is set, which is enough for the upgrade to find the station's saved record.
[[nodiscard]] std::shared_ptr<StationRuntimeVO> UpgradeableStation(std::string runtimeId) {
    auto station = std::make_shared<StationRuntimeVO>();
    station->SetRuntimeId(std::move(runtimeId));
    return station;
}

class PlayerModelTest : public testing_player::PlayerTestFixture {
protected:
    // A key that is not stored reads as JSON null, so a comparison fails in the normal way. Text
    // that is not JSON makes parse throw, which fails the test too.
    [[nodiscard]] nlohmann::json StoredJson(std::string_view key) const {
        return nlohmann::json::parse(Stored(key).value_or("null"));
    }

    [[nodiscard]] std::set<std::string> StoredKeys() const {
        std::set<std::string> keys;
        for (const engine::StoredEntry& entry : saveStore->Entries()) {
            keys.insert(entry.key);
        }
        return keys;
    }

    /// One of every record: a station (upgraded, with a card), a rock with a chest mined by an agent, a gate, the
    /// forge, a bubble, a reward, cards, currencies, level, tutorial step and a spin.
    struct Placed {
        std::string station, rock, agent, gate, forge;
    };
    // The model's calls write the parts they change, so the stores are filled without a call to
    // SaveAllData. EachKeyHoldsItsRecordUnderTheSavedNames compares against these exact values, so
    // the two have to change together.
    Placed FillEveryPart(IPlayerModel& model) {
        station.configId = "station_1";
        rock.configId = "rock_1";
        rock.SetResourceType(ResourceType::Chest);
        gate.configId = "gate_1";
        LevelNodeEntityData placement;
        placement.level = 2;
        placement.nodeId = {1, 2};
        LevelResourceEntityData rockPlacement;
        rockPlacement.level = 1;
        rockPlacement.nodeId = {3, 4};
        rockPlacement.elixirEarning = 5;
        rockPlacement.chestReward = std::make_shared<MiningCompleteChestReward>();
        rockPlacement.chestReward->chestType = ChestType::wooden;
        rockPlacement.chestReward->elixirReward = 7;

        Placed placed;
        const auto stationRecord = model.AddPlayerEntityData<PlayerStationData>(station, placement);
        // Set before the upgrade, because that is the next call here that writes the stations.
        stationRecord->SetCardConfigId("manager_a");
        placed.station = stationRecord->runtimeId;
        model.UpgradePlayerEntityData(*UpgradeableStation(placed.station), 1);
        placed.rock = model.AddPlayerEntityData<PlayerResourceData>(rock, rockPlacement)->runtimeId;
        placed.agent = model.AddPlayerEntityData<PlayerAgentData>(station, placement)->runtimeId;
        placed.gate = model.AddPlayerEntityData<PlayerGateData>(gate, placement)->runtimeId;
        placed.forge = model.AddPlayerEntityData<PlayerForgeData>(station, placement)->runtimeId;
        model.AssignEntity<PlayerAgentData, PlayerResourceData>(placed.agent, placed.rock);
        // 2.5 of the full 10 leaves the rock partly mined, so its health and current health are
        // stored as different numbers.
        model.SetAssigneeEntityCurrentHealth<PlayerResourceData>(placed.rock, 2.5, true);
        model.AddBubble({5, 5}, 3);
        model.AgentBought();
        model.AddResourceReward({6, 6}, CurrencyType::Elixir, 12.0, nullptr);
        model.AddCard("manager_a", 2);
        model.AddSoftCurrency(1234.5);
        model.AddElixirCurrency(40.0);
        model.AddDiamondCurrency(3.0);
        model.SetGameLevelIndex(2);
        model.SetTutorialStep(6);
        // Takes the time from the fixture's wall clock, which is why the stored spin time can be
        // compared with a fixed text.
        model.SetLastSpinDateTime();
        return placed;
    }

    /// One rock of level 1; its runtime id.
    std::string PlaceRock(PlayerModel& model) {
        LevelResourceEntityData placement;
        placement.level = 1;
        return model.AddPlayerEntityData<PlayerResourceData>(rock, placement)->runtimeId;
    }
    [[nodiscard]] nlohmann::json StoredRockHealth() const {
        return StoredJson(Keys::RESOURCES_DATA)["list"][0]["current_health"];
    }

    StationConfigVO station;
    ResourceConfigVO rock;
    GateConfigVO gate;
};

TEST_F(PlayerModelTest, NewPlayerLoadsTheDefaultsOfEveryPartAndSaysSo) {
    const engine::CaptureLogSink log;

    const auto model = LoadedModel();

    EXPECT_EQ(model->GetSoftCurrency(), 0.0);
    EXPECT_EQ(model->GetElixirCurrency(), 0.0);
    EXPECT_EQ(model->GetDiamondCurrency(), 0.0);
    EXPECT_EQ(model->GetGameLevelIndex(), 0);
    EXPECT_EQ(model->GetTutorialStep(), 0);
    EXPECT_EQ(model->GetPurchasedAgentCount(), 1);
    EXPECT_TRUE(model->GetAgentBubblesList().empty());
    EXPECT_TRUE(model->GetResourceRewardsList().empty());
    EXPECT_EQ(model->GetLastSpinDateTime(), 0);
    // The last spin of 0 stands for the start of year one, so the 12 hours of waiting are long
    // over and the first spin is free.
    EXPECT_TRUE(model->HasFreeSpin());
    for (const char* line : {"Stations Data Loaded!", "Resources Data Loaded!", "Agents Data Loaded!",
                             "Gates Data Loaded!", "Forges Data Loaded!", "Level Data Loaded!"}) {
        EXPECT_TRUE(log.HasLine(LogLevel::Info, std::string("PlayerModel => ") + line)) << line;
    }
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
    // Loading the defaults writes nothing; keys appear only with a change or a save.
    EXPECT_TRUE(StoredKeys().empty());
}

TEST_F(PlayerModelTest, SaveAllDataWritesExactlyItsParts) {
    const auto model = LoadedModel();

    model->SaveAllData(true);

    // Nine of the twelve keys. Diamonds, the tutorial and the spin wheel are not part of
    // SaveAllData and need their own save calls.
    const std::set<std::string> expected{"SOFT_CURRENCY_DATA", "ELIXIR_CURRENCY_DATA", "STATIONS_DATA",
                                         "RESOURCES_DATA",     "AGENTS_DATA",          "GATES_DATA",
                                         "FORGE_DATA",         "LEVEL_DATA",           "CARD_DATA"};
    EXPECT_EQ(StoredKeys(), expected);
}

TEST_F(PlayerModelTest, EveryPartSavedLoadsIntoANewModelUnchanged) {
    const auto model = LoadedModel();
    const Placed placed = FillEveryPart(*model);
    model->SaveAllData(true);
    // Taken before the second model exists, so an entry that the reload adds, drops or writes
    // differently shows in the comparison.
    const std::vector<engine::StoredEntry> saved = saveStore->Entries();

    const auto reloaded = LoadedModel();
    reloaded->SaveAllData(true);
    // These three parts are outside SaveAllData, so without their own calls the text stored by the
    // first model would be compared with itself.
    reloaded->SaveDiamondCurrencyData(true);
    reloaded->SaveTutorialData(true);
    reloaded->SaveSpinWheelData(true);

    EXPECT_EQ(saveStore->Entries(), saved);
    EXPECT_EQ(reloaded->GetSoftCurrency(), 1234.5);
    EXPECT_EQ(reloaded->GetPurchasedAgentCount(), 2);
    // The wall clock has not moved since the spin was recorded, so the 12 hours are still running.
    EXPECT_FALSE(reloaded->HasFreeSpin());
    const auto agent = reloaded->GetPlayerEntityData<PlayerAgentData>(placed.agent);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->GetAssigneeData()->runtimeId, placed.rock);
    EXPECT_EQ(reloaded->GetPlayerEntityData<PlayerStationData>(placed.station)->level, 3);
}

TEST_F(PlayerModelTest, EachKeyHoldsItsRecordUnderTheSavedNames) {
    const auto model = LoadedModel();
    const Placed placed = FillEveryPart(*model);
    // FillEveryPart sets only the chest type and the elixir; the other members are expected at
    // their defaults, including a station type of 5 and nulls for the income and the card.
    const nlohmann::json chest = R"({"station_type": 5, "station_card_type": 0, "resource_type": 0,
        "chest_type": 1, "elixir": 7, "income": null, "card": null})"_json;
    // Builds the members that stations, rocks and gates share, with the level 2 and node {1, 2} of
    // the common placement. The station and rock records then overwrite what differs.
    auto assignee = [](const std::string& id, const std::string& configId, double health, double current,
                       const nlohmann::json& agents) {
        return nlohmann::json{{"config_id", configId},
                              {"runtime_id", id},
                              {"level", 2},
                              {"node_id", {{"x", 1}, {"y", 2}}},
                              {"has_mining_completed", false},
                              {"health", health},
                              {"current_health", current},
                              {"assignor_runtime_id_list", agents}};
    };
    // The upgrade changes the level but not the health: 105 is still 30 times 3.5, the full health
    // for level 2, while a new record of level 3 would start at 367.5.
    nlohmann::json stationRecord = assignee(placed.station, "station_1", 105.0, 105.0, nlohmann::json::array());
    stationRecord["level"] = 3;
    stationRecord["CardConfigId"] = "manager_a";
    // A level 1 rock has 10 health, of which 2.5 is left. The braces around the agent's id make a
    // one-element array, the form in which the assignors are stored.
    nlohmann::json rockRecord = assignee(placed.rock, "rock_1", 10.0, 2.5, {placed.agent});
    rockRecord["level"] = 1;
    rockRecord["node_id"] = {{"x", 3}, {"y", 4}};
    rockRecord.update({{"ResourceType", 2}, {"elixir", 5}, {"diamond", 0}, {"chest", chest}});
    // Agents and forges carry no health members. The assignee's entity type 2 is the same number
    // that the rocks' own key stores as its entity_type.
    const nlohmann::json agentRecord{{"config_id", "station_1"},
                                     {"runtime_id", placed.agent},
                                     {"level", 2},
                                     {"node_id", {{"x", 1}, {"y", 2}}},
                                     {"assignee_data", {{"runtime_id", placed.rock}, {"entity_type", 2}}}};
    const nlohmann::json forgeRecord{{"config_id", "station_1"},
                                     {"runtime_id", placed.forge},
                                     {"level", 2},
                                     {"node_id", {{"x", 1}, {"y", 2}}},
                                     {"CardConfigId", nullptr}};

    // The comparison covers whole objects, so an extra, missing or renamed member fails, while the
    // order of members does not matter. Enumerations are stored as numbers, and an absent reward
    // chest or card as null. Text saved earlier uses these names, so renaming a member in the
    // model would stop its old value from being read.
    const std::array<std::pair<std::string_view, nlohmann::json>, 12> expected{{
        {Keys::SOFT_CURRENCY_DATA, {{"currency", 1234.5}}},
        {Keys::ELIXIR_CURRENCY_DATA, {{"currency", 40.0}}},
        {Keys::DIAMOND_CURRENCY_DATA, {{"currency", 3.0}}},
        {Keys::STATIONS_DATA, {{"list", {stationRecord}}, {"entity_type", 1}}},
        {Keys::RESOURCES_DATA,
         {{"list", {rockRecord}},
          {"reward_data_list",
           {{{"node_id", {{"x", 6}, {"y", 6}}},
             {"reward_type", 1},
             {"currency_reward", 12.0},
             {"chest_reward", nullptr}}}},
          {"entity_type", 2}}},
        {Keys::AGENTS_DATA,
         {{"list", {agentRecord}},
          {"agent_purchase_count", 2},
          {"bubbles", {{{"nodeId", {{"x", 5}, {"y", 5}}}, {"agentLevel", 3}}}},
          {"entity_type", 3}}},
        {Keys::GATES_DATA,
         {{"list", {assignee(placed.gate, "gate_1", 120.0, 120.0, nlohmann::json::array())}}, {"entity_type", 5}}},
        {Keys::FORGE_DATA, {{"list", {forgeRecord}}, {"entity_type", 6}}},
        {Keys::CARD_DATA, {{"list", {{{"config_id", "manager_a"}, {"count", 2}, {"level", 1}}}}}},
        {Keys::LEVEL_DATA, {{"current_game_level", 2}}},
        {Keys::TUTORIAL_DATA, {{"currentStepId", 6}}},
        {Keys::SPIN_WHEEL_DATA,
         {{"lastSpinDateTime", "2024-03-01T09:30:00"}, {"NextSpinDateTime", "2024-03-01T21:30:00"}}},
    }};
    for (const auto& [key, json] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(StoredJson(key), json);
    }
}

TEST_F(PlayerModelTest, RefusedGoldRemovalStillWritesTheUnchangedAmount) {
    const auto model = LoadedModel();
    model->AddSoftCurrency(5.0);
    // The stored text is replaced with something that is not JSON, so the test passes only if the
    // refused removal writes the key again.
    Store(Keys::SOFT_CURRENCY_DATA, "stale");
    // Lets time pass after the first write, so that the throttle does not hold the next one back.
    AtSecond(3.0);

    // Callers ask HasEnoughSoftCurrency first; a refused removal is still written, as the game always did.
    EXPECT_FALSE(model->RemoveSoftCurrency(10.0));

    EXPECT_EQ(model->GetSoftCurrency(), 5.0);
    EXPECT_EQ(StoredJson(Keys::SOFT_CURRENCY_DATA), (nlohmann::json{{"currency", 5.0}}));
    EXPECT_TRUE(model->HasEnoughSoftCurrency(5.0));
}

TEST_F(PlayerModelTest, RefusedElixirOrDiamondRemovalWritesNothing) {
    const auto model = LoadedModel();
    model->AddElixirCurrency(20.0);
    model->AddDiamondCurrency(1.0);
    // Unlike gold, a refusal here must not save. Any write to these keys would replace the marker
    // texts.
    Store(Keys::ELIXIR_CURRENCY_DATA, "untouched");
    Store(Keys::DIAMOND_CURRENCY_DATA, "untouched");

    EXPECT_FALSE(model->RemoveElixirCurrency(30.0));
    EXPECT_FALSE(model->RemoveDiamondCurrency(2.0));

    EXPECT_EQ(model->GetElixirCurrency(), 20.0);
    EXPECT_EQ(Stored(Keys::ELIXIR_CURRENCY_DATA), "untouched");
    EXPECT_EQ(Stored(Keys::DIAMOND_CURRENCY_DATA), "untouched");
}

TEST_F(PlayerModelTest, HealthWhileMiningIsThrottledAndTheFinalHealthWrittenAtOnce) {
    const auto model = LoadedModel();
    const std::string id = PlaceRock(*model);

    model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(id, 9.0, false);
    AtSecond(1.0);
    // The write of 9 went out at once; this one follows only a second later and is held back, so
    // the store still has 9.
    model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(id, 8.0, false);
    EXPECT_EQ(StoredRockHealth(), 9.0);
    AtSecond(2.0);
    model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(id, 0.0, true);
    EXPECT_EQ(StoredRockHealth(), 0.0);

    // The held-back 8 must not land later. The immediate write of 0 has to replace it, or a
    // mined-out rock would have health again after a reload.
    AtSecond(3.0);
    EndFrame();
    EXPECT_EQ(StoredRockHealth(), 0.0);
}

TEST_F(PlayerModelTest, PendingHealthLandsAsItWasWrittenEvenAfterAnUnwrittenReset) {
    const auto model = LoadedModel();
    const std::string id = PlaceRock(*model);
    model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(id, 9.0, false);
    AtSecond(1.0);
    model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(id, 7.0, false);
    model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(id, 6.0, false);

    // The reset empties the live records without writing. A pending write that read the live state
    // at the end of the frame would store an empty list, so it must hold the state from the time
    // of the call. Of the two held-back writes the later one wins, which gives 6 and not 7.
    model->ResetAllEntities();
    AtSecond(3.0);
    EndFrame();

    EXPECT_EQ(StoredRockHealth(), 6.0) << "the latest throttled write, not the reset made after it";
}

TEST_F(PlayerModelTest, ResetsChangeTheLiveStateOnlyAndKeepCards) {
    const auto model = LoadedModel();
    FillEveryPart(*model);
    // Compared with the store at the end to show that the resets write nothing themselves. A
    // caller who wants a reset to last has to save afterwards.
    const auto savedAgents = Stored(Keys::AGENTS_DATA);

    model->ResetSoftCurrency();
    model->ResetAllEntities();

    EXPECT_EQ(model->GetSoftCurrency(), 0.0);
    EXPECT_EQ(model->GetPurchasedAgentCount(), 1);
    EXPECT_TRUE(model->GetAgentBubblesList().empty());
    EXPECT_TRUE(model->GetResourceRewardsList().empty());
    EXPECT_TRUE(model->GetPlayerEntityDataList<PlayerStationData>().empty());
    EXPECT_EQ(model->GetCardData("manager_a")->cardCount, 2);
    EXPECT_EQ(Stored(Keys::AGENTS_DATA), savedAgents);
}

TEST_F(PlayerModelTest, SpinTimesRoundTripFromYearOne) {
    auto model = LoadedModel();
    model->SaveSpinWheelData(true);
    // A model without a spin writes second 0 as the first moment of year one, and the next spin 12
    // hours after it.
    EXPECT_EQ(StoredJson(Keys::SPIN_WHEEL_DATA), (nlohmann::json{{"lastSpinDateTime", "0001-01-01T00:00:00"},
                                                                 {"NextSpinDateTime", "0001-01-01T12:00:00"}}));

    model = LoadedModel();
    EXPECT_EQ(model->GetLastSpinDateTime(), 0);
    EXPECT_TRUE(model->HasFreeSpin());

    model->SetLastSpinDateTime();
    EXPECT_FALSE(model->HasFreeSpin());
    // 12 hours are 43200 seconds. One second short still refuses and the full span allows, so the
    // limit itself counts as waited.
    wallClock->Advance(12 * 60 * 60 - 1);
    EXPECT_FALSE(model->HasFreeSpin());
    wallClock->Advance(1);
    EXPECT_TRUE(model->HasFreeSpin());
}

TEST_F(PlayerModelTest, SpinTimeWithAFractionAndAnOffsetReadsAsLocalTime) {
    // The fraction is dropped and the offset is ignored rather than applied: the result is
    // 09:30:00, not 07:30:00. NextSpinDateTime is absent from the text, which does not keep the
    // last spin from loading.
    Store(Keys::SPIN_WHEEL_DATA, R"({"lastSpinDateTime": "2024-03-01T09:30:00.1234567+02:00"})");

    const auto model = LoadedModel();

    EXPECT_EQ(model->GetLastSpinDateTime(), (engine::LocalDateTime{2024, 3, 1, 9, 30, 0}.ToSecondsSinceYearOne()));
}

TEST_F(PlayerModelTest, NewRecordsTakeTheirRuntimeIdsFromTheGivenSource) {
    const auto model = LoadedModel();
    // The seed has to equal that of the fixture's own source. The matching sequence also shows
    // that loading a model takes no id.
    engine::GuidSource sameSeed(11);

    EXPECT_EQ(PlaceRock(*model), sameSeed.NewGuid());
    EXPECT_EQ(PlaceRock(*model), sameSeed.NewGuid());
}

struct MissingSourceCase {
    std::string_view name;
    void (*unbind)(toolkit::InjectionBinder& binder);
};

TEST_F(PlayerModelTest, EachMissingSourceIsTheInjectorsTypedError) {
    constexpr std::array kCases{
        MissingSourceCase{"save store", [](toolkit::InjectionBinder& b) { b.Unbind<engine::SaveStore>(); }},
        MissingSourceCase{"preferences", [](toolkit::InjectionBinder& b) { b.Unbind<engine::PreferencesStore>(); }},
        MissingSourceCase{"save throttle", [](toolkit::InjectionBinder& b) { b.Unbind<SaveThrottle>(); }},
        MissingSourceCase{"wall clock", [](toolkit::InjectionBinder& b) { b.Unbind<engine::IWallClock>(); }},
        MissingSourceCase{"GUID source", [](toolkit::InjectionBinder& b) { b.Unbind<engine::GuidSource>(); }},
    };
    for (const MissingSourceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh binder for each case, with everything bound and then one source removed, so the
        // error can be traced to that source.
        toolkit::InjectionBinder binder;
        BindPlayerSources(binder);
        c.unbind(binder);
        try {
            static_cast<void>(binder.Instantiate<PlayerModel>());
            ADD_FAILURE() << "made without its " << c.name;
        } catch (const toolkit::InjectionException& error) {
            EXPECT_EQ(error.Type(), toolkit::InjectionExceptionType::NullBinding);
        }
    }
}

struct CorruptCase {
    std::string_view name;
    std::string_view text;
};

TEST_F(PlayerModelTest, UnreadableTextLoadsAsNewAndIsKeptBeforeTheKeyIsWritten) {
    // The first text lacks its closing brace. The other three are valid JSON but not a level
    // record: an array, a string in place of the number, and 4.5, which is rejected rather than
    // cut to 4.
    constexpr std::array kCases{
        CorruptCase{"not json", "{\"current_game_level\": 4"},
        CorruptCase{"not an object", "[4]"},
        CorruptCase{"member of the wrong kind", R"({"current_game_level": "four"})"},
        CorruptCase{"fraction for an integer", R"({"current_game_level": 4.5})"},
    };
    for (const CorruptCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The four cases use the same key, so each load also has to replace the ".corrupt" copy
        // left by the case before.
        Store(Keys::LEVEL_DATA, c.text);
        const engine::CaptureLogSink log;

        const auto model = LoadedModel();

        EXPECT_EQ(model->GetGameLevelIndex(), 0);
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("\"LEVEL_DATA\" does not hold a saved PlayerLevelController"));
        EXPECT_EQ(Stored("LEVEL_DATA.corrupt"), c.text);
        // Writing the key overwrites the unreadable text, so the copy must exist by now and must
        // not change.
        model->SetGameLevelIndex(1);
        EXPECT_EQ(Stored("LEVEL_DATA.corrupt"), c.text);
    }
}

struct SavedListCase {
    std::string_view name;
    std::string_view key;
    std::string_view text;
    std::size_t (*keptCount)(const PlayerModel& model);
    std::size_t expectedKept;
    // One line is expected for each dropped element; 0 also means that no ".corrupt" copy may
    // appear.
    std::size_t expectedErrorLines;
};

std::size_t Stations(const PlayerModel& model) {
    return model.GetPlayerEntityDataList<PlayerStationData>().size();
}
std::size_t Rocks(const PlayerModel& model) {
    return model.GetPlayerEntityDataList<PlayerResourceData>().size();
}
std::size_t Bubbles(const PlayerModel& model) {
    return model.GetAgentBubblesList().size();
}
std::size_t Rewards(const PlayerModel& model) {
    return model.GetResourceRewardsList().size();
}
std::size_t CardsAAndB(const PlayerModel& model) {
    return (model.GetCardData("a") ? 1u : 0u) + (model.GetCardData("b") ? 1u : 0u);
}

// In each case with an error the unreadable element sits beside a readable one, so the count shows
// that nothing else is lost. With "a", null and "c", two stations are kept and one line is logged;
// two bad records out of three leave one and log two lines. Level 2.0 is the contrast: a whole
// number written with a fraction part loads without an error.
const SavedListCase kSavedListCases[] = {
    {"null record among three", Keys::STATIONS_DATA, R"({"list": [{"runtime_id": "a"}, null, {"runtime_id": "c"}]})",
     Stations, 2, 1},
    {"record of another kind", Keys::STATIONS_DATA, R"({"list": [{"runtime_id": "a"}, "b", {"runtime_id": "c"}]})",
     Stations, 2, 1},
    {"fraction for a level", Keys::RESOURCES_DATA,
     R"({"list": [{"runtime_id": "a", "level": 2.5}, {"runtime_id": "b", "level": 2}]})", Rocks, 1, 1},
    {"integral level", Keys::STATIONS_DATA, R"({"list": [{"runtime_id": "a", "level": 2.0}]})", Stations, 1, 0},
    {"null bubble", Keys::AGENTS_DATA, R"({"bubbles": [null, {"nodeId": {"x": 1, "y": 1}, "agentLevel": 2}]})", Bubbles,
     1, 1},
    {"reward of another kind", Keys::RESOURCES_DATA, R"({"reward_data_list": [{"currency_reward": 5}, 7]})", Rewards, 1,
     1},
    {"card count as text", Keys::CARD_DATA,
     R"({"list": [{"config_id": "a", "count": "two"}, {"config_id": "b", "count": 2}]})", CardsAAndB, 1, 1},
    {"two bad records", Keys::STATIONS_DATA, R"({"list": [null, {"runtime_id": "b"}, {"level": "x"}]})", Stations, 1,
     2},
};

class PlayerModelSavedListTest : public testing_player::PlayerTestFixture,
                                 public testing::WithParamInterface<SavedListCase> {};

TEST_P(PlayerModelSavedListTest, OnlyTheElementThatDoesNotReadIsLeftOutAndTheTextIsKept) {
    const SavedListCase& c = GetParam();
    Store(c.key, c.text);
    const engine::CaptureLogSink log;

    const auto model = LoadedModel();

    EXPECT_EQ(c.keptCount(*model), c.expectedKept);
    EXPECT_EQ(log.CountOf(LogLevel::Error), c.expectedErrorLines);
    const std::string corruptKey = std::string(c.key) + ".corrupt";
    const std::optional<std::string> kept =
        c.expectedErrorLines > 0 ? std::optional<std::string>(c.text) : std::nullopt;
    EXPECT_EQ(Stored(corruptKey), kept);
    // Saving overwrites the key with the shortened list, and the copy must outlast that.
    model->SaveAllData(true);
    EXPECT_EQ(Stored(corruptKey), kept);
}

INSTANTIATE_TEST_SUITE_P(Lists, PlayerModelSavedListTest, testing::ValuesIn(kSavedListCases),
                         [](const testing::TestParamInfo<SavedListCase>& info) {
                             // GoogleTest takes no spaces in a parameter's name, so they become
                             // underscores.
                             std::string name(info.param.name);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(PlayerModelTest, DroppedElementIsNamedInItsErrorLine) {
    Store(Keys::STATIONS_DATA, R"({"list": [{"runtime_id": "a"}, {"runtime_id": "b", "level": 2.5}]})");
    const engine::CaptureLogSink log;

    static_cast<void>(LoadedModel());

    // The path counts positions from 0 in the saved list, so list[1] is the second record, "b".
    // The line also gives the reason and the key that keeps the text.
    EXPECT_TRUE(log.HasLine(LogLevel::Error,
                            "SaveLoadUtils => \"STATIONS_DATA\" loses an element of its saved "
                            "PlayerStationEntityDataController (list[1].level: expected a 32-bit integer, found 2.5); "
                            "the rest loads and the text is kept under \"STATIONS_DATA.corrupt\""));
}

TEST_F(PlayerModelTest, IntegralNumbersReadIntoIntegerMembers) {
    // A number with a zero fraction counts as an integer, negative ones included: -1.0 becomes -1.
    // A level of 2.5 would instead drop the record.
    Store(Keys::STATIONS_DATA, R"({"list": [{"runtime_id": "a", "level": 2.0, "node_id": {"x": 3.0, "y": -1.0}}]})");
    Store(Keys::CARD_DATA, R"({"list": [{"config_id": "a", "count": 4.0, "level": 1.0}]})");
    Store(Keys::LEVEL_DATA, R"({"current_game_level": 5.0})");
    Store(Keys::SOFT_CURRENCY_DATA, R"({"currency": 12.0})");
    const engine::CaptureLogSink log;

    const auto model = LoadedModel();

    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
    const auto station = model->GetPlayerEntityData<PlayerStationData>("a");
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->level, 2);
    EXPECT_EQ(station->nodeId, (Vector2Int{3, -1}));
    EXPECT_EQ(model->GetCardData("a")->cardCount, 4);
    EXPECT_EQ(model->GetGameLevelIndex(), 5);
    EXPECT_EQ(model->GetSoftCurrency(), 12.0);
}

TEST_F(PlayerModelTest, MissingOrNullMembersTakeOnlyTheirOwnDefaults) {
    // The null list loads as empty while the purchase count beside it is still read, and the
    // unknown future_member is passed over.
    Store(Keys::AGENTS_DATA, R"({"list": null, "agent_purchase_count": 4, "future_member": true})");
    Store(Keys::RESOURCES_DATA,
          R"({"list": [{"runtime_id": "r", "level": 2, "chest": {"elixir": 3, "chest_type": null}}]})");
    // The whole text is JSON null, which counts as nothing saved and not as damage.
    Store(Keys::CARD_DATA, "null");
    const engine::CaptureLogSink log;

    const auto model = LoadedModel();

    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
    EXPECT_EQ(model->GetPurchasedAgentCount(), 4);
    EXPECT_TRUE(model->GetPlayerEntityDataList<PlayerAgentData>().empty());
    const auto rockRecord = model->GetPlayerEntityData<PlayerResourceData>("r");
    ASSERT_NE(rockRecord, nullptr);
    EXPECT_EQ(rockRecord->level, 2);
    EXPECT_EQ(rockRecord->configId, "");
    ASSERT_NE(rockRecord->chestReward, nullptr);
    EXPECT_EQ(rockRecord->chestReward->elixirReward, 3);
    EXPECT_EQ(model->GetCardData("any"), nullptr);
    EXPECT_FALSE(saveStore->HasKey("AGENTS_DATA.corrupt"));
}

TEST_F(PlayerModelTest, CorruptDatabaseFileStartsANewPlayer) {
    Store(Keys::LEVEL_DATA, R"({"current_game_level": 3})");
    // The stores and the database are released before the file is overwritten, so its bytes do not
    // change under an open database.
    saveStore.reset();
    preferences.reset();
    database.reset();
    // The stream is a temporary that closes at the end of this statement, so the whole content is
    // in the file before OpenStores runs.
    std::ofstream(folder.Path() / "save.db", std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
    const engine::CaptureLogSink log;

    OpenStores();
    const auto model = LoadedModel();

    // The unreadable file must give way to a working one, not to a database in memory that would
    // lose the player's progress at exit.
    EXPECT_FALSE(database->IsInMemory());
    EXPECT_GE(log.CountOf(LogLevel::Error), 1u);
    EXPECT_EQ(model->GetGameLevelIndex(), 0);
    model->SetGameLevelIndex(1);
    EXPECT_EQ(StoredJson(Keys::LEVEL_DATA), (nlohmann::json{{"current_game_level", 1}}));
}

TEST_F(PlayerModelTest, WithoutItsRuntimeDataAssetThePlayerStillLoads) {
    // With this empty folder in place the RD_PlayerData asset is not found; the model reports that
    // and must still keep currencies.
    const support::ResourceFolder emptyResources;
    const engine::CaptureLogSink log;

    const auto model = LoadedModel();

    EXPECT_TRUE(log.Contains("RD_PlayerData"));
    model->AddElixirCurrency(2.0);
    EXPECT_EQ(model->GetElixirCurrency(), 2.0);
}

}  // namespace
}  // namespace quarry
