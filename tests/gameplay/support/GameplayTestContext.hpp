/*
 * Builds the context for headless gameplay tests through a fixed chain of steps: signals, models,
 * view mediators, grid commands, then the rows of derived contexts. The steps are virtual, so a
 * derived context can extend one without touching the order. That order matters, since the grid
 * commands use the pointer that the signal step stores, and later steps fetch from the injection
 * binder what earlier ones shared. Two small templates hold the binding patterns that the steps
 * repeat.
 */
#pragma once

#include "framework/context/BindingExtension.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/ScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "gameplay/grid/RemoveEntityNodeDataCommand.hpp"
#include "gameplay/grid/SetNodesAsOccupiedCommand.hpp"
#include "gameplay/grid/SetOccupiedNodesToAvailableCommand.hpp"
#include "gameplay/support/FakeWorldView.hpp"
#include "gameplay/support/StandInEntityMediator.hpp"
#include "model/bundles/AssetBundleListModel.hpp"
#include "model/grid/GridModel.hpp"
#include "model/grid/SelectedEntityModel.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/EnvironmentListModel.hpp"
#include "model/lists/ForgeListModel.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/MiningListModel.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/lists/StationCharacterModel.hpp"
#include "model/lists/StationListModel.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/lookup/GameModel.hpp"
#include "model/lookup/LevelListModel.hpp"
#include "model/lookup/SpinWheelListModel.hpp"
#include "model/player/PlayerModel.hpp"
#include "model/pool/PoolListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/ForgeSignals.hpp"
#include "model/signals/GameSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/signals/StationSignals.hpp"
#include "model/signals/TutorialSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"

namespace quarry::testing_gameplay {

/// The game context as far as the gameplay rules under test need it: every signal holder and every model the game
/// has, bound in the game's order as shared single instances, the fake entity views with their stand-in
/// mediators, and the grid's command rows. A test of later rules derives from it and adds its rows by overriding
/// a step (calling the base step first) or `BindMoreCommands`.
class GameplayTestContext : public MVCContext {
protected:
    void mapBindings() override {
        MVCContext::mapBindings();
        BindSignals();
        BindModels();
        BindViewMediators();
        // Dereferences gridSignals, which is null until BindSignals has run. An override of
        // BindSignals that leaves out the base step would break this one.
        BindGridCommands();
        // Runs last, so a derived context finds the signal holders and models already shared when
        // it binds its rows.
        BindMoreCommands();
    }

    virtual void BindSignals() {
        Share<GameSignals>();
        Share<PlayerSignals>();
        // The one holder kept as a member, because BindGridCommands binds four of its signals.
        gridSignals = Share<GridSignals>();
        Share<AgentSignals>();
        Share<LevelSignals>();
        Share<AssignableSignals>();
        Share<EarnableSignals>();
        Share<UpgradeableSignals>();
        Share<CardSignals>();
        Share<TutorialSignals>();
        Share<AssetBundleSignals>();
        Share<AnalyticsSignals>();
        Share<ForgeSignals>();
        Share<ResourceSignals>();
        Share<StationSignals>();
        Share<ScreenSignals>();
        Share<EntityInfoUISignals>();
    }

    /// The models the game has so far, in the game's binding order (a model may read those bound before it).
    virtual void BindModels() {
        // In these rows the first type is the interface that code asks for and the second is the
        // model class behind it. Tests therefore run against the game's own models, while the
        // views are fakes.
        Share<IGameModel, GameModel>();
        Share<IPlayerModel, PlayerModel>();
        Share<ICardListModel, CardListModel>();
        Share<IScreenModel, ScreenModel>();
        Share<IStationListModel, StationListModel>();
        Share<IResourceListModel, ResourceListModel>();
        Share<IEnvironmentListModel, EnvironmentListModel>();
        Share<IGateListModel, GateListModel>();
        Share<IForgeListModel, ForgeListModel>();
        Share<IAgentListModel, AgentListModel>();
        Share<IGridModel, GridModel>();
        Share<ISelectedEntityModel, SelectedEntityModel>();
        Share<ILevelListModel, LevelListModel>();
        Share<IAssetBundleListModel, AssetBundleListModel>();
        Share<IPoolListModel, PoolListModel>();
        Share<IMiningListModel, MiningListModel>();
        Share<IStationCharacterModel, StationCharacterModel>();
        Share<ISpinWheelListModel, SpinWheelListModel>();
    }

    virtual void BindViewMediators() {
        // These rows cover the plain fake views only. Pooled variants are separate types, so the
        // derived contexts bind them in their own overrides.
        Mediate<FakeStationView>();
        Mediate<FakeResourceView>();
        Mediate<FakeAgentView>();
        Mediate<FakeEnvironmentView>();
        Mediate<FakeGateView>();
        Mediate<FakeForgeView>();
    }

    virtual void BindGridCommands() {
        // Old nodes are freed before new ones are taken. A 2 x 2 entity moving from (0, 0) to (1,
        // 0) keeps (1, 0) and (1, 1); in the opposite order the freeing would come last and mark
        // those two available under the entity.
        commandBinder->Bind(gridSignals->NodeMovementSuccess)
            .To<SetOccupiedNodesToAvailableCommand>()
            .To<SetNodesAsOccupiedCommand>()
            .InSequence();
        // Here each half of the move has a signal of its own: freeing without taking, and taking
        // once the first placement is complete.
        commandBinder->Bind(gridSignals->SetOccupiedNodesToAvailable).To<SetOccupiedNodesToAvailableCommand>();
        commandBinder->Bind(gridSignals->InitNodeOccupationComplete).To<SetNodesAsOccupiedCommand>();
        commandBinder->Bind(gridSignals->RemoveEntityNodeData).To<RemoveEntityNodeDataCommand>();
    }

    /// The rows of the rules a derived test context adds.
    virtual void BindMoreCommands() {}

    // With one type, as for the signal holders, the class is bound under itself; with two, under
    // its interface. The result is the shared instance, so a caller may keep it, as BindSignals
    // does with GridSignals.
    template <typename TAbstract, typename TConcrete = TAbstract>
    std::shared_ptr<TAbstract> Share() {
        return BindingExtension::BindCrossContextSingletonSafely<TAbstract, TConcrete>(*injectionBinder);
    }
    template <typename TView>
    void Mediate() {
        // The result of Bind depends on TView, so the template keyword is required; without it the
        // compiler would read the angle bracket after To as a comparison.
        mediationBinder->Bind<TView>().template To<StandInEntityMediator<TView>>();
    }

    // Null until BindSignals assigns it; derived contexts may use it in the steps that follow.
    std::shared_ptr<GridSignals> gridSignals;
};

}  // namespace quarry::testing_gameplay
