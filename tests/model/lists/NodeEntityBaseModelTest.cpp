/*
 * Exercises the lookup, removal, moving and reset that list models share, mostly through the gate
 * model, and then what the agent and environment models do differently. Value objects enter a list
 * either directly through AddRuntimeData or through the fixture's Place, which goes along with a
 * saved record and a view. Many tests therefore compare two sides, the list in memory and the
 * saved data of the player, because removing and moving must change both while a reset must leave
 * the saved side alone.
 */
#include "model/lists/NodeEntityBaseModel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/EnvironmentListModel.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/records/PlayerGateData.hpp"

namespace quarry {
namespace {

using engine::LogLevel;
using Keys = SaveLoadStrings;
using testing_model::FakeEntityView;

/// The base form of a list model on the gate model, and what the agent and decoration models add to it.
class NodeEntityBaseModelTest : public testing_lists::ListModelFixture {
protected:
    // The configurations are written before any model is made. The gate model is built here
    // because nearly all tests use it; agent and environment models are made by the tests that
    // need them.
    NodeEntityBaseModelTest() {
        resources.Write(ConfigDataSet::kGateDataPath, R"({"dict": [
            {"configId": "gate_stone", "name": "Stone Gate", "ageType": 5},
            {"configId": "gate_bronze", "name": "Bronze Gate", "ageType": 10}]})");
        resources.Write(ConfigDataSet::kAgentDataPath, R"({"dict": [
            {"configId": "agent_1", "name": "Miner", "ageType": 1, "level": 1, "basePower": 1.5}]})");
        resources.Write(ConfigDataSet::kEnvironmentDataPath, R"({"dict": [
            {"configId": "bush", "name": "Bush", "ageType": 5}]})");
        gates = Make<GateListModel>();
    }

    // The game level is zero-based here, like the player's level index that GetCurrentLevelGate
    // goes by.
    std::shared_ptr<GateRuntimeVO> PlaceGate(Vector2Int nodeId, std::int32_t gameLevel = 0) {
        return Place<PlayerGateData>(*gates, "gate_stone", nodeId, 1, gameLevel);
    }

    std::shared_ptr<GateListModel> gates;
};

TEST_F(NodeEntityBaseModelTest, UnknownConfigurationIsOneLineNamingTheModelAndNothingListed) {
    // Must exist before the failing calls, as it can only hold lines written during its lifetime.
    const engine::CaptureLogSink log;
    const auto agents = Make<AgentListModel>();

    EXPECT_EQ(gates->AddRuntimeData("gate_none", {1, 1}, "id-1"), nullptr);
    EXPECT_EQ(agents->AddRuntimeData("agent_none", {1, 1}, "id-2"), nullptr);

    EXPECT_TRUE(log.HasLine(LogLevel::Error, "GateListModel => CONFIG_DATA_NOT_FOUND => "));
    EXPECT_TRUE(log.HasLine(LogLevel::Error, "AgentListModel => CONFIG_DATA_NOT_FOUND => "));
    // One failed add may write one error line and no more: two models with one unknown id each
    // make 2 in total.
    EXPECT_EQ(log.CountOf(LogLevel::Error), 2u);
    EXPECT_TRUE(gates->GetRuntimeDataList().empty());
    EXPECT_TRUE(agents->GetRuntimeDataList().empty());
}

TEST_F(NodeEntityBaseModelTest, NewValueObjectCarriesItsIdsNameAndNode) {
    const auto agents = Make<AgentListModel>();

    const auto gate = gates->AddRuntimeData("gate_bronze", {2, 3}, "id-gate");
    const auto agent = agents->AddRuntimeData("agent_1", {0, 4}, "id-agent");

    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->ConfigId(), "gate_bronze");
    EXPECT_EQ(gate->Name(), "Bronze Gate");
    EXPECT_EQ(gate->NodeId(), (Vector2Int{2, 3}));
    EXPECT_EQ(gate->RuntimeId(), "id-gate");
    EXPECT_TRUE(gates->IsRuntimeVOExist(gate));
    // A fresh gate that was never added must not count as existing, so the check cannot pass on
    // type alone.
    EXPECT_FALSE(gates->IsRuntimeVOExist(std::make_shared<GateRuntimeVO>()));
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->power, 1.5);
}

TEST_F(NodeEntityBaseModelTest, NodeLookupFindsTheFirstAddedAndOnlyAtTheOriginNode) {
    const auto first = PlaceGate({2, 3});
    // A second gate on the same node is accepted. The node lookup then gives the one added first,
    // while the second can still be reached through its view or its runtime id.
    const auto second = PlaceGate({2, 3});

    EXPECT_EQ(gates->GetRuntimeData(Vector2Int{2, 3}), first);
    // These are the neighbours of {2, 3} one step further in x, in y and in both. A gate is found
    // by its origin node alone, so they give null even if it stands over them.
    for (const Vector2Int covered : {Vector2Int{3, 3}, Vector2Int{2, 4}, Vector2Int{3, 4}}) {
        EXPECT_EQ(gates->GetRuntimeData(covered), nullptr);
    }
    EXPECT_EQ(gates->GetRuntimeData(second->GetEntityView<IGateView>()), second);
    EXPECT_EQ(gates->GetRuntimeData(second->RuntimeId()), second);
    // An unlisted view gives null. The explicit shared_ptr<IGateView> selects the overload that
    // searches by view.
    EXPECT_EQ(gates->GetRuntimeData(std::shared_ptr<IGateView>(std::make_shared<FakeEntityView>())), nullptr);
}

TEST_F(NodeEntityBaseModelTest, RemovingByIdOrByViewTakesTheSavedRecordAlong) {
    const auto byId = PlaceGate({1, 1});
    const auto byView = PlaceGate({1, 2});
    const auto kept = PlaceGate({1, 3});
    // Another object shown by the same view stands for the listed one.
    auto lookalike = std::make_shared<GateRuntimeVO>();
    // Shares the view of byView but is a different object, so a removal that compared value
    // objects by address would leave byView in the list.
    lookalike->Initialize(1, *gates->GetConfigVO("gate_stone"), byView->BaseView(), PlayerGateData{}, 0);

    // The template argument names the type of saved record to remove along with the value object.
    // It has to fit the list, here the gates.
    gates->RemoveRuntimeData<PlayerGateData>(byId->RuntimeId());
    gates->RemoveRuntimeData<PlayerGateData>(lookalike);

    EXPECT_EQ(gates->GetRuntimeDataList(), (std::vector{kept}));
    EXPECT_EQ(SavedRuntimeIds(Keys::GATES_DATA), (std::vector{kept->RuntimeId()}));
    // The saved record of byView must go although the removal was asked for with the lookalike, so
    // its id has to come from the listed object and not from the argument.
    EXPECT_EQ(player->GetPlayerEntityData<PlayerGateData>(byView->RuntimeId()), nullptr);
}

TEST_F(NodeEntityBaseModelTest, RemovingWhatIsNotListedChangesNothing) {
    const auto gate = PlaceGate({1, 1});
    const auto savedBefore = Stored(Keys::GATES_DATA);
    auto withoutView = std::make_shared<GateRuntimeVO>();
    // Carries the id of a listed gate but no view. Removal by value object goes by the view, so
    // the matching id must not be enough to take the gate out.
    withoutView->SetRuntimeId(gate->RuntimeId());

    gates->RemoveRuntimeData<PlayerGateData>("id-unknown");
    gates->RemoveRuntimeData<PlayerGateData>(withoutView);
    // A typed null pointer must be accepted and change nothing.
    gates->RemoveRuntimeData<PlayerGateData>(std::shared_ptr<GateRuntimeVO>());

    EXPECT_EQ(gates->GetRuntimeDataList(), (std::vector{gate}));
    EXPECT_EQ(Stored(Keys::GATES_DATA), savedBefore);
}

TEST_F(NodeEntityBaseModelTest, ReplacingTheNodeMovesValueObjectAndSavedRecord) {
    const auto gate = PlaceGate({1, 1});

    // Only the node changes. The gate keeps its runtime id and stays the same object, so pointers
    // held elsewhere see the new node through NodeId.
    gates->ReplaceEntityNodeData<PlayerGateData>(gate->RuntimeId(), {4, 2});

    EXPECT_EQ(gate->NodeId(), (Vector2Int{4, 2}));
    EXPECT_EQ(gates->GetRuntimeData(Vector2Int{4, 2}), gate);
    EXPECT_EQ(SavedList(Keys::GATES_DATA)[0]["node_id"], (nlohmann::json{{"x", 4}, {"y", 2}}));
}

TEST_F(NodeEntityBaseModelTest, ResetForgetsOnlyTheCompletedLevelsValueObjects) {
    struct Case {
        const char* name;
        std::int32_t completedLevel;
        std::size_t keptCount;
    };
    // Two gates are placed on level 0 and one on level 1. Completing level 0 leaves 1, completing
    // level 1 leaves 2, and completing level 2 matches none and leaves all 3.
    constexpr std::array kCases{Case{"a level without entities", 2, 3}, Case{"the first level", 0, 1},
                                Case{"the second level", 1, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new model for each case keeps the counts independent, since a reset would otherwise
        // carry over into the next case.
        const auto model = Make<GateListModel>();
        const auto firstA = Place<PlayerGateData>(*model, "gate_stone", {0, 1}, 1, 0);
        const auto firstB = Place<PlayerGateData>(*model, "gate_stone", {0, 2}, 1, 0);
        const auto second = Place<PlayerGateData>(*model, "gate_stone", {0, 3}, 1, 1);
        // Taken after the placing and before the reset, so the comparison below covers the reset
        // alone. Records left by earlier cases are part of both texts and do not disturb it.
        const auto savedBefore = Stored(Keys::GATES_DATA);

        model->ResetAllEntities(c.completedLevel);

        EXPECT_EQ(model->GetRuntimeDataList().size(), c.keptCount);
        for (const auto& kept : model->GetRuntimeDataList()) {
            EXPECT_NE(kept->GameLevel(), c.completedLevel);
        }
        EXPECT_EQ(Stored(Keys::GATES_DATA), savedBefore);
    }
}

TEST_F(NodeEntityBaseModelTest, AgentResetAlsoForgetsOnlyThatLevel) {
    const auto agents = Make<AgentListModel>();
    Place<PlayerAgentData>(*agents, "agent_1", {0, 1}, 1, 0);
    const auto kept = Place<PlayerAgentData>(*agents, "agent_1", {0, 2}, 1, 1);

    // The agent model also has a list of bubble value objects, so both lists are looked at after
    // the reset.
    agents->ResetAllEntities(0);

    EXPECT_EQ(agents->GetRuntimeDataList(), (std::vector{kept}));
    EXPECT_TRUE(agents->GetAgentBubbleRuntimeVoList().empty());
}

TEST_F(NodeEntityBaseModelTest, EnvironmentResetEmptiesDecorationAndFloorWhateverTheLevel) {
    const auto environment = Make<EnvironmentListModel>();
    const auto floorObject = engine.GetScene().CreateGameObject("floor");
    environment->AddEnvironment(std::make_shared<FakeEntityView>());
    environment->AddGridFloor(floorObject->AddComponent<GridFloor>());
    // Shows that the decoration's configuration was loaded, so the empty lists below come from the
    // reset and not from a model that never got its data.
    ASSERT_NE(environment->GetConfigVO("bush"), nullptr);

    // Nothing was added for a level 7. Both lists are emptied regardless, unlike the gate and
    // agent lists, which keep the value objects of other levels.
    environment->ResetAllEntities(7);

    EXPECT_TRUE(environment->GetEnvironmentViewList().empty());
    EXPECT_TRUE(environment->GetGridFloorList().empty());
}

// Of the three gates, one lies on level 0 and two on level 1. Index 1 must therefore skip the
// first gate and stop at the second, and index 2 finds none and gives null.
TEST_F(NodeEntityBaseModelTest, CurrentGateIsTheFirstOfThePlayersLevel) {
    PlaceGate({0, 1}, 0);
    const auto first = PlaceGate({0, 2}, 1);
    PlaceGate({0, 3}, 1);

    player->SetGameLevelIndex(1);
    EXPECT_EQ(gates->GetCurrentLevelGate(), first);
    player->SetGameLevelIndex(2);
    EXPECT_EQ(gates->GetCurrentLevelGate(), nullptr);
}

TEST_F(NodeEntityBaseModelTest, InfoCanvasIsKeptOnlyWhileItLives) {
    auto canvas = std::make_shared<IEntityInfoCanvasView>();
    gates->SetEntityInfoCanvasView(canvas);
    EXPECT_EQ(gates->EntityInfoCanvasView(), canvas);

    // Drops the only owning reference the test has. The model must give null afterwards, so it may
    // not keep the canvas alive itself.
    canvas.reset();

    EXPECT_EQ(gates->EntityInfoCanvasView(), nullptr);
}

}  // namespace
}  // namespace quarry
