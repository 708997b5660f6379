/*
 * Measures the time and heap allocations of a frame of a whole mining level run without a display.
 * The level wires stores, player, signals, models and commands into one game context, places its
 * entities and starts them by dispatching signals; from then on running engine frames is enough to
 * keep the rules going. A switch decides whether the monotonic clock advances with the frames,
 * which governs when throttled writes reach the database. The benchmark counts allocations frame
 * by frame, to tell steady ones from rare bursts.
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
#include "engine/scene/GameObject.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/time/SteppedMonotonicClock.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "gameplay/assignment/AssignToAssigneeRoutingCommand.hpp"
#include "gameplay/assignment/UnAssignAllEntitiesCommand.hpp"
#include "gameplay/assignment/UpdateMiningPowerRoutingCommand.hpp"
#include "gameplay/earning/EarnableTickCompletedCommand.hpp"
#include "gameplay/earning/ProgressEarnableTickCommand.hpp"
#include "gameplay/earning/StartEarnableTickCommand.hpp"
#include "gameplay/earning/StopAllEarnableEntitiesCommand.hpp"
#include "gameplay/mining/MiningCompletedRoutingCommand.hpp"
#include "gameplay/mining/MiningRouterCommand.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/ForgeListModel.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/MiningListModel.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/lists/StationListModel.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/player/PlayerModel.hpp"
#include "model/player/SaveThrottle.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/properties/ReportedCardIds.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace {

using namespace quarry;

constexpr float kFrame = 1.0f / 60.0f;

/// A level of the shipped configuration run headless: 10 rocks with 3 agents each, 10 automated stations and the
/// forge ticking, on a game context with the mining, assignment and tick rules bound as the game binds them. When
/// the monotonic clock moves with the frames, the throttled health writes land every 3 seconds (to SQLite, synced);
/// when it stands still they only replace the pending text.
class MiningLevel {
public:
    // The order matters: each step draws on bindings made by earlier ones. Stores and throttle
    // come before the player, signals and models before the commands bound to them, and all of
    // these before Lay, whose dispatches need the commands in place. The closing frame keeps
    // first-time work out of the measurement.
    explicit MiningLevel(bool movesClock) : movesClock(movesClock) {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer. The unique
        // folder keeps one run's database apart from another's.
        std::string pattern = (std::filesystem::temp_directory_path() / "quarry-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        // This clock stands still until RunFrame sets it, which is how argument 0 keeps the writes
        // pending.
        engine.SetMonotonicClock(clock);
        auto database = std::make_shared<engine::SaveDatabase>(folder);
        toolkit::InjectionBinder& binder = *game->injectionBinder;
        // Both stores share one database object, and so one folder.
        binder.Bind<engine::SaveStore>().ToValue(std::make_shared<engine::SaveStore>(database));
        binder.Bind<engine::PreferencesStore>().ToValue(std::make_shared<engine::PreferencesStore>(database));
        binder.Bind<SaveThrottle>().ToValue(throttle);
        binder.Bind<engine::IWallClock>().ToValue(engine.SharedWallClock());
        binder.Bind<engine::GuidSource>().ToValue(engine.SharedGuids());
        player = binder.Instantiate<PlayerModel>();
        // Initialized before it is bound, so whatever asks the binder for IPlayerModel gets a
        // player that is ready.
        player->Initialize();
        binder.Bind<IPlayerModel>().ToValue(player);
        // The level has no pools; binding null still gives the interface an entry in the binder.
        binder.Bind<IPoolListModel>().ToValue(nullptr);
        binder.Bind<ReportedCardIds>().ToSingleton();
        BindSignals(binder);
        BindModels(binder);
        BindRules();
        Lay();
        engine.RunFrame(kFrame);
    }
    // Ends mining and ticking through the game's own commands while the context, models and engine
    // still exist. The members are destroyed only after this body, in reverse order of
    // declaration.
    ~MiningLevel() {
        game->commandBinder->RunCommand<UnAssignAllEntitiesCommand>();
        game->commandBinder->RunCommand<StopAllEarnableEntitiesCommand>();
        std::filesystem::remove_all(folder);
    }
    // A copy would share the folder, and the first destructor to run would delete it under the
    // other.
    MiningLevel(const MiningLevel&) = delete;
    MiningLevel& operator=(const MiningLevel&) = delete;

    void RunFrame() {
        // The clock moves before the engine's frame, so the frame already sees the new time. At
        // 1/60 s a step, 180 frames make up the 3 seconds between writes.
        if (movesClock) {
            seconds += static_cast<double>(kFrame);
            clock->Set(seconds);
        }
        engine.RunFrame(kFrame);
    }

private:
    // Singletons, because BindRules, Lay and the injected classes must all meet the same signal
    // objects; a dispatch on a second instance would reach no command.
    void BindSignals(toolkit::InjectionBinder& binder) {
        binder.Bind<PlayerSignals>().ToSingleton();
        binder.Bind<EarnableSignals>().ToSingleton();
        binder.Bind<EntityInfoUISignals>().ToSingleton();
        binder.Bind<AssignableSignals>().ToSingleton();
        binder.Bind<AgentSignals>().ToSingleton();
        binder.Bind<AnalyticsSignals>().ToSingleton();
    }
    // Each model is bound before the next is instantiated, so a later one can have an earlier one
    // injected. Rules see the interfaces, while the members keep the concrete types that Place
    // works with.
    void BindModels(toolkit::InjectionBinder& binder) {
        binder.Bind<ICardListModel>().ToValue(binder.Instantiate<CardListModel>());
        stations = binder.Instantiate<StationListModel>();
        binder.Bind<IStationListModel>().ToValue(stations);
        forges = binder.Instantiate<ForgeListModel>();
        binder.Bind<IForgeListModel>().ToValue(forges);
        rocks = binder.Instantiate<ResourceListModel>();
        binder.Bind<IResourceListModel>().ToValue(rocks);
        binder.Bind<IGateListModel>().ToValue(binder.Instantiate<GateListModel>());
        agents = binder.Instantiate<AgentListModel>();
        binder.Bind<IAgentListModel>().ToValue(agents);
        binder.Bind<IMiningListModel>().ToValue(std::make_shared<MiningListModel>());
    }
    void BindRules() {
        toolkit::InjectionBinder& binder = *game->injectionBinder;
        IMVCCommandBinder& commands = *game->commandBinder;
        // Starting comes before progressing: InSequence runs the two commands in the order they
        // are listed.
        commands.Bind(binder.GetInstance<EarnableSignals>()->TickStarted)
            .To<StartEarnableTickCommand>()
            .To<ProgressEarnableTickCommand>()
            .InSequence();
        commands.Bind(binder.GetInstance<EarnableSignals>()->TickCompleted).To<EarnableTickCompletedCommand>();
        const auto assignable = binder.GetInstance<AssignableSignals>();
        commands.Bind(assignable->AssignToAssignee).To<AssignToAssigneeRoutingCommand>();
        commands.Bind(assignable->UpdateMiningPower).To<UpdateMiningPowerRoutingCommand>();
        commands.Bind(assignable->Mining).To<MiningRouterCommand>();
        commands.Bind(assignable->MiningCompleted).To<MiningCompletedRoutingCommand>();
    }

    template <typename TRecord, typename TModel>
    auto Place(TModel& model, const std::string& configId, Vector2Int nodeId) {
        // Creates one level 1 entity in three linked steps: the player's record is made from the
        // configuration, the runtime object takes the record's runtimeId, and Initialize joins
        // them. The configuration is dereferenced at once, so configId must name an entry the
        // model knows.
        LevelResourceEntityData placement;
        placement.configId = configId;
        placement.level = 1;
        placement.nodeId = nodeId;
        const auto config = model.GetConfigVO(configId);
        const auto record = player->template AddPlayerEntityData<TRecord>(*config, placement);
        auto runtimeVO = model.AddRuntimeData(configId, nodeId, record->runtimeId);
        runtimeVO->Initialize(1, *config, nullptr, *record, 0);
        return runtimeVO;
    }

    // Fills a grid in which no two entities share a node: rock i lies at (i, 0), its agents at (i,
    // 1) to (i, 3), its station at (i, 5) and the forge at (0, 6). That makes 10 rocks, 30 agents,
    // 10 stations and one forge.
    void Lay() {
        const auto assignable = game->injectionBinder->GetInstance<AssignableSignals>();
        const auto earnable = game->injectionBinder->GetInstance<EarnableSignals>();
        for (std::int32_t i = 0; i < 10; ++i) {
            const auto rock = Place<PlayerResourceData>(*rocks, "rock_normal_stone", {i, 0});
            // Never mined out while measured.
            rock->SetMaxHealth(1.0e12);
            for (std::int32_t a = 0; a < 3; ++a) {
                assignable->AssignToAssignee.Dispatch(Place<PlayerAgentData>(*agents, "agent_level_1", {i, a + 1}),
                                                      rock);
            }
            const auto station = Place<PlayerStationData>(*stations, "station_production_common", {i, 5});
            // Set before the first tick is dispatched, so the tick commands already find the
            // station automated.
            station->SetAutomated(true);
            earnable->TickStarted.Dispatch(station);
        }
        earnable->TickStarted.Dispatch(Place<PlayerForgeData>(*forges, "forge_stone", {0, 6}));
    }

    std::filesystem::path folder;
    // The fixed seed gives each run the same random sequence. The engine is declared ahead of
    // throttle and game, whose initializers use it, and so outlives both.
    engine::Engine engine{engine::EngineSettings{.seed = 1, .steppedClocks = false, .wallClockStart = std::nullopt}};
    std::shared_ptr<engine::SteppedMonotonicClock> clock = std::make_shared<engine::SteppedMonotonicClock>();
    std::shared_ptr<SaveThrottle> throttle = std::make_shared<SaveThrottle>(engine);
    toolkit::ScopedRuntime runtime;
    std::shared_ptr<MVCContext> game =
        engine.GetScene().CreateGameObject("GameRoot")->AddComponent<MVCContextRoot<MVCContext>>()->context();
    std::shared_ptr<PlayerModel> player;
    std::shared_ptr<StationListModel> stations;
    std::shared_ptr<ForgeListModel> forges;
    std::shared_ptr<ResourceListModel> rocks;
    std::shared_ptr<AgentListModel> agents;
    bool movesClock;
    double seconds = 0.0;
};

// One headless frame of a busy level: 30 agents mining 10 rocks while 10 stations and the forge tick.
// Argument 1: the health writes land every 3 seconds as in the game; 0: they stay pending.
void BM_FrameOfAMiningLevel(benchmark::State& state) {
    MiningLevel level(state.range(0) != 0);
    std::uint64_t allocations = 0;
    std::int64_t framesWithAllocations = 0;
    for (auto _ : state) {
        // Read around each frame rather than once around the loop, because an average hides
        // bursts: 180 allocations in one frame out of 180 give 1 per frame, but only 0.56 percent
        // of frames with allocations.
        const std::uint64_t before = AllocationCount();
        level.RunFrame();
        const std::uint64_t made = AllocationCount() - before;
        allocations += made;
        framesWithAllocations += made > 0 ? 1 : 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_with_allocs_pct"] = 100.0 * static_cast<double>(framesWithAllocations) / frames;
    // Simulated seconds per second of the benchmark's CPU time: how many times faster than real time it runs.
    state.counters["x_real_time"] =
        benchmark::Counter(frames * static_cast<double>(kFrame), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameOfAMiningLevel)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
