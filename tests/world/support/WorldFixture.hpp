/*
 * Sets up a game context in which tests can put gates and agents on a grid and watch how
 * mediators, models and signals react. Member initialisers create the context root and the shared
 * models and signals; the constructor then makes the two list models, binds everything, maps views
 * to mediators and lastly adds the grid view. MakeGate and MakeAgent each place a record in a list
 * model and build a view at the same node, tied together by the runtime id. Tests reach the very
 * objects that were bound through the fixture's members.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/function/MVCFunctionBinder.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/grid/GridModel.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/SelectedEntityModel.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/support/GridTestScene.hpp"
#include "world/grid/GridMediator.hpp"
#include "world/grid/GridView.hpp"
#include "world/support/TestPoolListModel.hpp"
#include "world/support/TestViews.hpp"

namespace quarry::testing_world {

/// One (float)1/60 s frame, as the headless game runs.
inline constexpr float kFrame = 1.0f / 60.0f;

/// The game context on a "GameRoot" object with the models and signals the world's mediators take, a registered
/// "Grid" object with its grid view at the origin (a 6 x 4 level unless a test initialises another scene), listed
/// gates and agents, and test views of both kinds that stand under the grid.
class WorldFixture : public testing_lists::ListModelFixture {
protected:
    // The order matters: bindings and view-to-mediator mappings are in place before the grid view,
    // the first view made here, is added. Context() already works in this body because root is set
    // by its member initialiser.
    WorldFixture() {
        // MakeGate and MakeAgent place records by the ids gate_stone and miner, so these entries
        // must keep those ids.
        resources.Write(ConfigDataSet::kGateDataPath, R"({"dict": [
            {"configId": "gate_stone", "name": "Stone Gate", "ageType": 5}]})");
        resources.Write(ConfigDataSet::kAgentDataPath, R"({"dict": [
            {"configId": "miner", "name": "Miner", "ageType": 1, "level": 1, "basePower": 1.0}]})");
        gates = Make<GateListModel>();
        agents = Make<AgentListModel>();
        toolkit::InjectionBinder& context = *Context().injectionBinder;
        context.Bind<GridSignals>().ToValue(gridSignals);
        context.Bind<IGridModel>().ToValue(gridModel);
        context.Bind<ISelectedEntityModel>().ToValue(selection);
        context.Bind<EntityInfoUISignals>().ToValue(uiSignals);
        context.Bind<AssignableSignals>().ToValue(assignableSignals);
        context.Bind<AgentSignals>().ToValue(agentSignals);
        context.Bind<IPoolListModel>().ToValue(pool);
        context.Bind<IGateListModel>().ToValue(gates);
        context.Bind<IAgentListModel>().ToValue(agents);
        // Bound by type as a singleton, unlike the bindings above, which hand out instances the
        // fixture holds.
        context.Bind<IMVCFunctionBinder>().To<MVCFunctionBinder>().ToSingleton();
        Mediation().Bind<GridView>().To<GridMediator>();
        Mediation().Bind<TestGateView>().To<TestGateMediator>();
        Mediation().Bind<TestAgentView>().To<TestAgentMediator>();
        grid = root->GetGameObject().CreateChild("Grid")->AddComponent<GridView>();
        grid->Init(testing_model::MakeGridScene({{6, 4}}));
    }

    [[nodiscard]] MVCContext& Context() { return *root->context(); }
    [[nodiscard]] IMVCMediationBinder& Mediation() { return *Context().mediationBinder; }

    /// A listed gate on the node, with a pooled view under the grid standing there, not yet registered.
    struct PlacedGate {
        std::shared_ptr<GateRuntimeVO> runtimeVO;
        std::shared_ptr<TestGateView> view;
    };
    // The braces evaluate left to right, so the record is placed in the list before its view
    // object is created.
    PlacedGate MakeGate(Vector2Int nodeId) {
        PlacedGate gate{Place<PlayerGateData>(*gates, "gate_stone", nodeId), MakeView<TestGateView>("gate", nodeId)};
        // The shared runtime id is what links this view to its record; without it the two would
        // only have the node in common.
        gate.view->SetRuntimeId(gate.runtimeVO->RuntimeId());
        return gate;
    }
    struct PlacedAgent {
        std::shared_ptr<AgentRuntimeVO> runtimeVO;
        std::shared_ptr<TestAgentView> view;
    };
    PlacedAgent MakeAgent(Vector2Int nodeId) {
        PlacedAgent agent{Place<PlayerAgentData>(*agents, "miner", nodeId), MakeView<TestAgentView>("agent", nodeId)};
        agent.view->SetRuntimeId(agent.runtimeVO->RuntimeId());
        // The record's own base view is a separate object from the TestAgentView made above, so
        // its node is set as well. It must be a FakeEntityView, since the cast result is used
        // directly.
        std::dynamic_pointer_cast<testing_model::FakeEntityView>(agent.runtimeVO->BaseView())->nodeId = nodeId;
        return agent;
    }

    /// A view of one marker on an object under the grid at the node's centre.
    template <typename TView>
    std::shared_ptr<TView> MakeView(const std::string& name, Vector2Int nodeId) {
        const std::shared_ptr<engine::GameObject> object = grid->GetGameObject().CreateChild(name);
        // The node's y becomes the local z, as the grid lies flat: node (2, 1) stands at (2, 0, 1)
        // under the grid.
        object->GetTransform().SetLocalPosition({static_cast<float>(nodeId.x), 0.0f, static_cast<float>(nodeId.y)});
        LocalNode::Instantiate(*object, 0, 0);
        return object->AddComponent<TView>();
    }

    /// How many lines the sender logged at error level.
    [[nodiscard]] std::size_t ErrorLines(const std::string& sender) const {
        std::size_t count = 0;
        for (const auto& entry : log.Entries()) {
            // The conditional covers both comparisons, because && binds tighter than ?:, so an
            // entry adds 1 only when sender and level both match.
            count += entry.sender == sender && entry.level == engine::LogLevel::Error ? 1 : 0;
        }
        return count;
    }

    // Declared before root, so it is built earlier and destroyed later than the context.
    engine::CaptureLogSink log;
    std::shared_ptr<MVCContextRoot<MVCContext>> root =
        engine.GetScene().CreateGameObject("GameRoot")->AddComponent<MVCContextRoot<MVCContext>>();
    std::shared_ptr<GridSignals> gridSignals = std::make_shared<GridSignals>();
    std::shared_ptr<GridModel> gridModel = std::make_shared<GridModel>();
    std::shared_ptr<SelectedEntityModel> selection = std::make_shared<SelectedEntityModel>();
    std::shared_ptr<EntityInfoUISignals> uiSignals = std::make_shared<EntityInfoUISignals>();
    std::shared_ptr<AssignableSignals> assignableSignals = std::make_shared<AssignableSignals>();
    std::shared_ptr<AgentSignals> agentSignals = std::make_shared<AgentSignals>();
    std::shared_ptr<TestPoolListModel> pool = std::make_shared<TestPoolListModel>();
    // The two list models and the grid stay null until the constructor body fills them, as they
    // need the configuration or the context first.
    std::shared_ptr<GateListModel> gates;
    std::shared_ptr<AgentListModel> agents;
    std::shared_ptr<GridView> grid;
};

}  // namespace quarry::testing_world
