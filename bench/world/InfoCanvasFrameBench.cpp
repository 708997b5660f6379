/*
 * Measures a frame of the world's info canvases with a populated level behind them. The
 * constructor binds stores, signals and models into a context, maps views to mediators,
 * instantiates the canvases from JSON, and then places entities, whose runtime objects reach the
 * canvases by signal. From then on each measured frame dispatches mining, tick and movement
 * signals and runs the engine once. The signal objects that the level dispatches on are the same
 * ones bound in the context, which is what connects the level to the mediators. The order of setup
 * matters, since each stage uses what the one before it has bound or created.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "AllocationCounter.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/screen/ScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"
#include "model/lists/ForgeListModel.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/lists/StationListModel.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/player/PlayerModel.hpp"
#include "model/player/SaveThrottle.hpp"
#include "model/properties/ReportedCardIds.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/signals/StationSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"
#include "toolkit/ScopedRuntime.hpp"
#include "world/WorldComponents.hpp"
#include "world/entities/PoolableEntityView.hpp"
#include "world/info/AgentsInfoCanvasMediator.hpp"
#include "world/info/ResourcesInfoCanvasMediator.hpp"
#include "world/panels/ForgeEntityInfoUIMediator.hpp"
#include "world/panels/ForgesInfoCanvasMediator.hpp"
#include "world/panels/StationEntityInfoMediator.hpp"
#include "world/panels/StationsInfoCanvasMediator.hpp"

namespace {

using namespace quarry;

constexpr float kFrame = 1.0f / 60.0f;

// Each canvas finds the camera by a path relative to itself, so the camera must remain their
// sibling and keep its name. The prefab paths refer to shipped content.
constexpr const char* kCanvases = R"({"name": "Canvases", "children": [
    {"name": "Main Camera", "transform": {"position": [2.5, 15.3209, -8.8558], "rotation": [50, 0, 0]},
     "components": [{"type": "Camera", "orthographicSize": 8}]},
    {"name": "ResourcesInfoCanvas", "components": [{"type": "Canvas"}, {"type": "ResourcesInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/AssigneeProgress",
     "_rewardUIPrefab": "World/InfoElements/RewardLabel"}]},
    {"name": "StationsInfoCanvas", "components": [{"type": "Canvas"}, {"type": "StationsInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/StationPanel"}]},
    {"name": "ForgesInfoCanvas", "components": [{"type": "Canvas"}, {"type": "ForgesInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/ForgePanel"}]},
    {"name": "AgentsInfoCanvas", "components": [{"type": "Canvas"}, {"type": "AgentsInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/AgentLevelLabel"}]}]})";

/// The canvases of the shipped scene over a level of the shipped configuration: 10 rocks, 10 stations, the forge and
/// 30 agents, each with its view, attached as their mediators attach them. A frame sends what the rules send while
/// the rocks are mined and the stations and forge tick, and moves every agent.
class InfoCanvasLevel {
public:
    InfoCanvasLevel() {
        // The registry is shared by the whole process, while the benchmark library may call the
        // benchmark function several times and build a new level each time. One known component
        // name tells whether the registration has already been done.
        if (!engine::ComponentRegistry::Shared().Has("GridView")) {
            WorldComponents::Register(engine::ComponentRegistry::Shared());
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "quarry-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        // Comes before the signals and models, because the models are instantiated from the binder
        // and the player and stores have to be there by then.
        BindCollaborators();
        BindSignalsAndModels();
        // The mediator mappings are made before the template is instantiated, so that they exist
        // when the canvas views appear under the context's root.
        game->mediationBinder->Bind<AgentsInfoCanvasView>().To<AgentsInfoCanvasMediator>();
        game->mediationBinder->Bind<StationsInfoCanvasView>().To<StationsInfoCanvasMediator>();
        game->mediationBinder->Bind<ResourcesInfoCanvasView>().To<ResourcesInfoCanvasMediator>();
        game->mediationBinder->Bind<ForgesInfoCanvasView>().To<ForgesInfoCanvasMediator>();
        game->mediationBinder->Bind<ForgeEntityInfoUIView>().To<ForgeEntityInfoUIMediator>();
        game->mediationBinder->Bind<StationEntityInfoUIView>().To<StationEntityInfoMediator>();
        engine::Template::Parse(kCanvases, "bench canvases")->Instantiate(root.get());
        // Entities are placed after the canvases exist, because Place announces each one by a
        // signal that is sent once. The engine frame that follows runs before measuring starts, so
        // first-frame work stays out of the figure.
        Lay();
        engine.RunFrame(kFrame);
    }
    ~InfoCanvasLevel() {
        // A destructor's body runs before its members are destroyed, so the listeners to this
        // signal still have the engine, the context and the models to work with.
        game->injectionBinder->GetInstance<LevelSignals>()->Completed.Dispatch();
        std::filesystem::remove_all(folder);
    }
    InfoCanvasLevel(const InfoCanvasLevel&) = delete;
    InfoCanvasLevel& operator=(const InfoCanvasLevel&) = delete;

    void RunFrame() {
        // One value serves all the ticks. After 60 frames it is about 1.0, which is a third of the
        // stations' duration of 3 and half of the forge's 2.
        progress += kFrame;
        for (const auto& mining : rocksMined) {
            ui->Mining.Dispatch(mining);
        }
        for (const auto& tick : ticks) {
            tick->progress = progress;
            ui->EarnableTick.Dispatch(tick);
        }
        for (const auto& agent : agentsMoving) {
            const auto view = agent->BaseView();
            // Moves the agent a thousandth of a unit along x, so its position differs in every
            // frame. The signal goes out after the move and carries the new world position, not
            // the local one set here.
            view->transform().SetLocalPosition(view->transform().LocalPosition() + engine::Vector3{0.001f, 0.0f, 0.0f});
            agentSignals->PositionChanging.Dispatch(agent, view->transform().Position());
        }
        // Runs last, so that the engine's frame works on what the signals above have changed.
        engine.RunFrame(kFrame);
    }

private:
    void BindCollaborators() {
        // Both stores are opened on one database object; they are given shared pointers to it, so
        // the local one may go at the end of the method.
        auto database = std::make_shared<engine::SaveDatabase>(folder);
        toolkit::InjectionBinder& binder = *game->injectionBinder;
        binder.Bind<engine::SaveStore>().ToValue(std::make_shared<engine::SaveStore>(database));
        binder.Bind<engine::PreferencesStore>().ToValue(std::make_shared<engine::PreferencesStore>(database));
        binder.Bind<SaveThrottle>().ToValue(std::make_shared<SaveThrottle>(engine));
        binder.Bind<engine::IWallClock>().ToValue(engine.SharedWallClock());
        binder.Bind<engine::GuidSource>().ToValue(engine.SharedGuids());
        // Instantiated only after the stores, throttle, clock and id source are bound, and
        // initialized before it is bound itself, so that whoever receives it gets a loaded player.
        player = binder.Instantiate<PlayerModel>();
        player->Initialize();
        binder.Bind<IPlayerModel>().ToValue(player);
        binder.Bind<ReportedCardIds>().ToSingleton();
    }
    void BindSignalsAndModels() {
        toolkit::InjectionBinder& binder = *game->injectionBinder;
        binder.Bind<PlayerSignals>().ToSingleton();
        binder.Bind<EarnableSignals>().ToSingleton();
        binder.Bind<UpgradeableSignals>().ToSingleton();
        binder.Bind<CardSignals>().ToSingleton();
        binder.Bind<StationSignals>().ToSingleton();
        binder.Bind<ResourceSignals>().ToSingleton();
        binder.Bind<LevelSignals>().ToSingleton();
        binder.Bind<ScreenSignals>().ToSingleton();
        // These two are bound as existing objects, because RunFrame and Place dispatch on the
        // members directly. A singleton made by the binder would be another object, and the
        // mediators would not hear those dispatches.
        binder.Bind<EntityInfoUISignals>().ToValue(ui);
        binder.Bind<AgentSignals>().ToValue(agentSignals);
        binder.Bind<IScreenModel>().ToValue(binder.Instantiate<ScreenModel>());
        binder.Bind<ICardListModel>().ToValue(binder.Instantiate<CardListModel>());
        // Each list model is instantiated and then bound as that same instance under its
        // interface. The concrete pointer is kept as well, so the records Place adds go into the
        // very model that the context hands out.
        stations = binder.Instantiate<StationListModel>();
        binder.Bind<IStationListModel>().ToValue(stations);
        forges = binder.Instantiate<ForgeListModel>();
        binder.Bind<IForgeListModel>().ToValue(forges);
        rocks = binder.Instantiate<ResourceListModel>();
        binder.Bind<IResourceListModel>().ToValue(rocks);
        binder.Bind<IGateListModel>().ToValue(binder.Instantiate<GateListModel>());
        agents = binder.Instantiate<AgentListModel>();
        binder.Bind<IAgentListModel>().ToValue(agents);
    }

    /// A view of one marker standing on the node: the canvases read only its centre.
    std::shared_ptr<PoolableEntityView> MakeView(Vector2Int nodeId) {
        const std::shared_ptr<engine::GameObject> object = root->CreateChild("view");
        // The grid's y becomes the world's z: node (3, 5) stands at (3, 0, 5).
        object->GetTransform().SetLocalPosition({static_cast<float>(nodeId.x), 0.0f, static_cast<float>(nodeId.y)});
        // The node marker is put on the object before the view is initialized by InitNode.
        LocalNode::Instantiate(*object, 0, 0);
        auto view = object->AddComponent<PoolableEntityView>();
        view->InitNode();
        return view;
    }

    template <typename TRecord, typename TModel>
    auto Place(TModel& model, const std::string& configId, Vector2Int nodeId) {
        // This one placement type serves rocks, agents, stations and the forge alike; its
        // resource-specific fields keep their defaults.
        LevelResourceEntityData placement;
        placement.configId = configId;
        placement.level = 1;
        placement.nodeId = nodeId;
        // The result is dereferenced below without a check, so the id must exist in the
        // configuration the model reads.
        const auto config = model.GetConfigVO(configId);
        const auto record = player->template AddPlayerEntityData<TRecord>(*config, placement);
        // The player record's runtime id is also given to the runtime object and to the view,
        // which ties the three together.
        auto runtimeVO = model.AddRuntimeData(configId, nodeId, record->runtimeId);
        auto view = MakeView(nodeId);
        view->SetRuntimeId(record->runtimeId);
        runtimeVO->Initialize(1, *config, view, *record, 0);
        // Sent last, when the runtime object already has its config, view and record, since
        // listeners receive it at once.
        ui->AddEntityToCanvas.Dispatch(runtimeVO);
        return runtimeVO;
    }

    void Lay() {
        // Each column holds one rock, three agents and a station. For i = 2 the rock is on (2, 0),
        // the agents on (2, 1) to (2, 3) and the station on (2, 5). Ten columns give 30 agents,
        // and the forge on (0, 6) brings the ticks to eleven.
        for (std::int32_t i = 0; i < 10; ++i) {
            auto mining = std::make_shared<MiningDataContainer>();
            mining->assigneeRuntimeVO = Place<PlayerResourceData>(*rocks, "rock_normal_stone", {i, 0});
            rocksMined.push_back(mining);
            for (std::int32_t a = 0; a < 3; ++a) {
                agentsMoving.push_back(Place<PlayerAgentData>(*agents, "agent_level_1", {i, a + 1}));
            }
            const auto station = Place<PlayerStationData>(*stations, "station_production_common", {i, 5});
            station->SetCurrentHealth(0.0);
            ticks.push_back(Tick(station, 3.0f));
        }
        ticks.push_back(Tick(Place<PlayerForgeData>(*forges, "forge_stone", {0, 6}), 2.0f));
    }
    // Takes the interface, so stations and the forge both fit. The progress is left alone here
    // because RunFrame sets it before each dispatch.
    static std::shared_ptr<EarnableTickProgressContainer> Tick(std::shared_ptr<IEarnableEntityRuntimeVO> entity,
                                                               float duration) {
        auto tick = std::make_shared<EarnableTickProgressContainer>();
        tick->earnableEntityRuntimeVO = std::move(entity);
        tick->duration = duration;
        return tick;
    }

    std::filesystem::path folder;
    // The order of these members matters: the root object is created in this engine's scene and
    // the context comes from a component on that root. The initializers run from top to bottom,
    // before the constructor's body binds anything.
    engine::Engine engine{engine::EngineSettings{.seed = 1, .steppedClocks = false, .wallClockStart = std::nullopt}};
    toolkit::ScopedRuntime runtime;
    std::shared_ptr<engine::GameObject> root = engine.GetScene().CreateGameObject("GameRoot");
    std::shared_ptr<MVCContext> game = root->AddComponent<MVCContextRoot<MVCContext>>()->context();
    std::shared_ptr<EntityInfoUISignals> ui = std::make_shared<EntityInfoUISignals>();
    std::shared_ptr<AgentSignals> agentSignals = std::make_shared<AgentSignals>();
    std::shared_ptr<PlayerModel> player;
    std::shared_ptr<StationListModel> stations;
    std::shared_ptr<ForgeListModel> forges;
    std::shared_ptr<ResourceListModel> rocks;
    std::shared_ptr<AgentListModel> agents;
    std::vector<std::shared_ptr<MiningDataContainer>> rocksMined;
    std::vector<std::shared_ptr<EarnableTickProgressContainer>> ticks;
    std::vector<std::shared_ptr<AgentRuntimeVO>> agentsMoving;
    float progress = 0.0f;
};

// One headless frame of the info canvases: 10 rocks' bars and times, 10 station panels and the forge's ticking,
// 30 agent labels placed again.
void BM_FrameOfTheInfoCanvases(benchmark::State& state) {
    // Built outside the loop, so that the setup is neither timed nor counted; its teardown
    // likewise comes after the figure has been stored.
    InfoCanvasLevel level;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        level.RunFrame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfTheInfoCanvases)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to the program's main function, which has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
