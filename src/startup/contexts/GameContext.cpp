/*
 * Wires the game's signals, models, views and commands together; no game rule is worked out here.
 * The signal objects are fetched first and kept in members, because the command methods bind to
 * the single signals inside them. At run time a dispatched signal leads to the command, or the
 * ordered list of commands, bound to it here, and those reach the shared models by injection, as
 * DownloadAssetBundlesCommand does. Changing a row therefore changes which code answers a signal,
 * and moving a row inside a sequence changes when it runs.
 */
#include "startup/contexts/GameContext.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/BindingExtension.hpp"
#include "framework/screen/ScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "gameplay/agents/AttemptToRemoveAgentCommand.hpp"
#include "gameplay/agents/CreateAgentBubbleCommand.hpp"
#include "gameplay/agents/CreateAgentCommand.hpp"
#include "gameplay/agents/ReplaceAgentsNodeDataCommand.hpp"
#include "gameplay/assignment/AssignToAssigneeRoutingCommand.hpp"
#include "gameplay/assignment/InitEntityAssignmentsRoutingCommand.hpp"
#include "gameplay/assignment/SelectLogicToAssignableNeighbourCommand.hpp"
#include "gameplay/assignment/UnAssignAllEntitiesCommand.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"
#include "gameplay/assignment/UpdateMiningPowerRoutingCommand.hpp"
#include "gameplay/cards/CardAssignedCommand.hpp"
#include "gameplay/cards/CheckAssignableStationCardsCommand.hpp"
#include "gameplay/cards/TryToAutoAssignCardToForge.hpp"
#include "gameplay/earning/EarnableTickCompletedCommand.hpp"
#include "gameplay/earning/ProgressEarnableTickCommand.hpp"
#include "gameplay/earning/StartEarnableTickCommand.hpp"
#include "gameplay/earning/StopAllEarnableEntitiesCommand.hpp"
#include "gameplay/grid/EnableGridSystemCommand.hpp"
#include "gameplay/grid/InitGridCommand.hpp"
#include "gameplay/grid/RemoveEntityNodeDataCommand.hpp"
#include "gameplay/grid/SetNodesAsOccupiedCommand.hpp"
#include "gameplay/grid/SetOccupiedNodesToAvailableCommand.hpp"
#include "gameplay/level/ClearAllEntityListModelsCommand.hpp"
#include "gameplay/level/InitNodeEntitiesCommand.hpp"
#include "gameplay/level/LoadEntitiesRoutingCommand.hpp"
#include "gameplay/level/LoadEnvironmentsCommand.hpp"
#include "gameplay/level/SendAllEntitiesToPoolCommand.hpp"
#include "gameplay/level/SendAllEnvironmentEntitiesToPoolCommand.hpp"
#include "gameplay/mining/MiningCompletedRoutingCommand.hpp"
#include "gameplay/mining/MiningRouterCommand.hpp"
#include "gameplay/rewards/CreateResourceRewardsCommand.hpp"
#include "gameplay/rewards/SendAllMiningRewardsToPoolCommand.hpp"
#include "gameplay/rewards/TryToAutoCollectRewardCommand.hpp"
#include "gameplay/selection/CheckNodeSelectorCommand.hpp"
#include "gameplay/selection/DraggingSelectedEntityCommand.hpp"
#include "gameplay/selection/HasReleasedNodeIsValidCommand.hpp"
#include "gameplay/selection/MergeAgentsCommand.hpp"
#include "gameplay/selection/PlaceAvailableNodeAndAssignToEntityCommand.hpp"
#include "gameplay/selection/SearchAssigneeEntityEmptyNeighboursCommand.hpp"
#include "gameplay/selection/SearchEmptyNodeNeighboursCommand.hpp"
#include "gameplay/selection/SelectedEntityReleaseFailedCommand.hpp"
#include "gameplay/selection/SelectedEntityTargetChangedCommand.hpp"
#include "gameplay/selection/SelectedEntityTargetNodeChangedCommand.hpp"
#include "gameplay/selection/StartSelectedEntityCommand.hpp"
#include "gameplay/selection/TryToMergeWithOtherAgentCommand.hpp"
#include "gameplay/selection/TryToPlaceToTargetNodeCommand.hpp"
#include "gameplay/selection/TryToSwapWithOtherAgentCommand.hpp"
#include "gameplay/selection/UnAssignSelectedAssignorFromAssigneeCommand.hpp"
#include "gameplay/upgrades/AttemptToUpgradeCommand.hpp"
#include "gameplay/upgrades/UpgradeUpgradeableEntityCommand.hpp"
#include "model/bundles/AssetBundleListModel.hpp"
#include "model/commands/AddCardsCommand.hpp"
#include "model/commands/AddDiamondCurrencyCommand.hpp"
#include "model/commands/AddElixirCurrencyCommand.hpp"
#include "model/commands/AddSoftCurrencyCommand.hpp"
#include "model/commands/ClearPlayerEntityDataCommand.hpp"
#include "model/commands/InitializePlayerDataCommand.hpp"
#include "model/commands/RemoveCardsCommand.hpp"
#include "model/commands/RemoveDiamondCurrencyCommand.hpp"
#include "model/commands/RemoveElixirCurrencyCommand.hpp"
#include "model/commands/RemoveSoftCurrencyCommand.hpp"
#include "model/grid/GridModel.hpp"
#include "model/grid/SelectedEntityModel.hpp"
#include "model/launcher/LauncherModel.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/EnvironmentListModel.hpp"
#include "model/lists/ForgeListModel.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/MiningListModel.hpp"
#include "model/lists/MiningRewardsModel.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/lists/StationCharacterModel.hpp"
#include "model/lists/StationListModel.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/lookup/GameModel.hpp"
#include "model/lookup/LevelListModel.hpp"
#include "model/lookup/SpinWheelListModel.hpp"
#include "model/player/PlayerModel.hpp"
#include "model/pool/PoolListModel.hpp"
#include "model/properties/ReportedCardIds.hpp"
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
#include "screens/tutorial/CompletePreviousLevelTutorialCommand.hpp"
#include "screens/tutorial/InitTutorialCommand.hpp"
#include "screens/tutorial/InjectTutorialActionCommand.hpp"
#include "screens/tutorial/TutorialModel.hpp"
#include "screens/tutorial/TutorialStepCompletedCommand.hpp"
#include "startup/content/AssetBundleFetchResult.hpp"
#include "startup/content/CheckNextLevelAssetBundleFromServerCommand.hpp"
#include "startup/content/DownloadAssetBundlesCommand.hpp"
#include "startup/level/CheckLevelDataCommand.hpp"
#include "startup/level/InitGameCommand.hpp"
#include "startup/level/InitPoolCommand.hpp"
#include "startup/level/LevelCompletedCommand.hpp"
#include "startup/level/LoadNextLevelCommand.hpp"
#include "startup/level/OpenGameScreensCommand.hpp"
#include "startup/level/StartLevelCommand.hpp"
#include "world/agents/AgentBubbleMediator.hpp"
#include "world/agents/AgentBubbleView.hpp"
#include "world/agents/AgentMediator.hpp"
#include "world/agents/AgentView.hpp"
#include "world/entities/CageResourceMediator.hpp"
#include "world/entities/CageResourceView.hpp"
#include "world/entities/EnvironmentMediator.hpp"
#include "world/entities/EnvironmentView.hpp"
#include "world/entities/ForgeMediator.hpp"
#include "world/entities/ForgeView.hpp"
#include "world/entities/GateMediator.hpp"
#include "world/entities/GateView.hpp"
#include "world/entities/ResourceMediator.hpp"
#include "world/entities/ResourceView.hpp"
#include "world/entities/StationMediator.hpp"
#include "world/entities/StationView.hpp"
#include "world/grid/GridMediator.hpp"
#include "world/grid/GridView.hpp"
#include "world/indicators/GridNodeIndicatorMediator.hpp"
#include "world/indicators/GridNodeIndicatorView.hpp"
#include "world/info/AgentsInfoCanvasMediator.hpp"
#include "world/info/GatesInfoCanvasMediator.hpp"
#include "world/info/ResourcesInfoCanvasMediator.hpp"
#include "world/input/NodeSelectorMediator.hpp"
#include "world/input/NodeSelectorView.hpp"
#include "world/level/LevelManager.hpp"
#include "world/level/LevelMediator.hpp"
#include "world/panels/ForgeEntityInfoUIMediator.hpp"
#include "world/panels/ForgesInfoCanvasMediator.hpp"
#include "world/panels/StationEntityInfoMediator.hpp"
#include "world/panels/StationsInfoCanvasMediator.hpp"
#include "world/rewards/ElixirCurrencyRewardMediator.hpp"
#include "world/rewards/RewardCollectMediator.hpp"
#include "world/rewards/SoftCurrencyRewardMediator.hpp"

namespace quarry {

// BindSignals has to run before the methods that bind commands, since they dereference the signal
// members it fills. The methods after it only register rows, so a new group of commands can be
// added anywhere below BindSignals.
void GameContext::mapBindings() {
    // The clock belongs to the engine and is reached through the root object's scene, so this rate
    // holds for the whole engine and not just for this context. Code that waits for the end of a
    // frame, such as the progress loop of a bundle download, is paced by it.
    _rootObject->GetScene().GetEngine().GetClock().SetTargetFrameRate(kTargetFrameRate);
    // The base class's bindings are made before this context adds its own.
    MVCContext::mapBindings();
    BindSignals();
    BindModels();
    BindViewMediators();
    BindGameCommands();
    BindPlayerCommands();
    BindGridCommands();
    BindLevelCommands();
    BindAssignableCommands();
    BindAgentCommands();
    BindEarnableCommands();
    BindUpgradeableCommands();
    BindCardCommands();
    BindTutorialSignals();
}

// Signals are shared singletons because both sides must hold the same object: a command is bound
// to one signal instance, and a dispatch on another instance would not reach it. The eleven
// results kept in members are those whose signals get commands below. The six discarded ones are
// bound for injection only, and no command is attached to them in this class.
void GameContext::BindSignals() {
    toolkit::InjectionBinder& binder = *injectionBinder;
    _gameSignals = BindingExtension::BindCrossContextSingletonSafely<GameSignals>(binder);
    _playerSignals = BindingExtension::BindCrossContextSingletonSafely<PlayerSignals>(binder);
    _gridSignals = BindingExtension::BindCrossContextSingletonSafely<GridSignals>(binder);
    _agentSignals = BindingExtension::BindCrossContextSingletonSafely<AgentSignals>(binder);
    // The same object is injected into DownloadAssetBundlesCommand, which hangs a one-time
    // listener on Load to swap in a bundle fetched in the background. With a separate instance
    // that listener would wait for a load that never comes.
    _levelSignals = BindingExtension::BindCrossContextSingletonSafely<LevelSignals>(binder);
    _assignableSignals = BindingExtension::BindCrossContextSingletonSafely<AssignableSignals>(binder);
    _earnableSignals = BindingExtension::BindCrossContextSingletonSafely<EarnableSignals>(binder);
    _upgradeableSignals = BindingExtension::BindCrossContextSingletonSafely<UpgradeableSignals>(binder);
    _cardSignals = BindingExtension::BindCrossContextSingletonSafely<CardSignals>(binder);
    _tutorialSignals = BindingExtension::BindCrossContextSingletonSafely<TutorialSignals>(binder);
    // Of these signals only DownloadAssetBundles gets a command here. The started and finished
    // signals go the other way: the download command dispatches them to tell listeners how far it
    // is.
    _assetBundleSignals = BindingExtension::BindCrossContextSingletonSafely<AssetBundleSignals>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<AnalyticsSignals>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ForgeSignals>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ResourceSignals>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<StationSignals>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ScreenSignals>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<EntityInfoUISignals>(binder);
}

// Most rows name an interface and the class that implements it. Users ask for the interface, as
// DownloadAssetBundlesCommand does with IPlayerModel, so an implementation can be swapped in its
// row alone. ReportedCardIds has no interface and is asked for by its own type.
void GameContext::BindModels() {
    // One instance each is essential where a model coordinates separate users. The launcher model,
    // for example, holds the claims on bundle types, and two instances would let the same type be
    // downloaded twice at once. The bundle list model is likewise the one that both the download
    // command and its deferred Load listener write to.
    toolkit::InjectionBinder& binder = *injectionBinder;
    (void)BindingExtension::BindCrossContextSingletonSafely<IGameModel, GameModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ILauncherModel, LauncherModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IPlayerModel, PlayerModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ICardListModel, CardListModel>(binder);
    // The card ids already reported as unknown, shared by every card-multiplier lookup of the run.
    (void)BindingExtension::BindCrossContextSingletonSafely<ReportedCardIds>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IScreenModel, ScreenModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IStationListModel, StationListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IResourceListModel, ResourceListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IEnvironmentListModel, EnvironmentListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IGateListModel, GateListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IForgeListModel, ForgeListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IAgentListModel, AgentListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IGridModel, GridModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ISelectedEntityModel, SelectedEntityModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ILevelListModel, LevelListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IAssetBundleListModel, AssetBundleListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IPoolListModel, PoolListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IMiningListModel, MiningListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IMiningRewardsModel, MiningRewardsModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<IStationCharacterModel, StationCharacterModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ISpinWheelListModel, SpinWheelListModel>(binder);
    (void)BindingExtension::BindCrossContextSingletonSafely<ITutorialModel, TutorialModel>(binder);
}

// Pairs a view type with the mediator type that serves it, one row to a view. The key is the
// concrete view class, so a new view class needs a row of its own.
void GameContext::BindViewMediators() {
    // The other world views' rows come with their views, in their places around these.
    mediationBinder->Bind<StationView>().To<StationMediator>();
    mediationBinder->Bind<ResourceView>().To<ResourceMediator>();
    mediationBinder->Bind<CageResourceView>().To<CageResourceMediator>();
    mediationBinder->Bind<GridView>().To<GridMediator>();
    mediationBinder->Bind<AgentView>().To<AgentMediator>();
    // The view here is LevelManager, which lacks the usual suffix, so a search for view classes by
    // name misses it.
    mediationBinder->Bind<LevelManager>().To<LevelMediator>();
    mediationBinder->Bind<NodeSelectorView>().To<NodeSelectorMediator>();
    mediationBinder->Bind<EnvironmentView>().To<EnvironmentMediator>();
    mediationBinder->Bind<GateView>().To<GateMediator>();
    mediationBinder->Bind<ForgeView>().To<ForgeMediator>();
    mediationBinder->Bind<GridNodeIndicatorView>().To<GridNodeIndicatorMediator>();
    // The info canvas and panel view types from here on, like the reward views further down, are
    // not included by name above; they arrive through their mediators' headers.
    mediationBinder->Bind<AgentsInfoCanvasView>().To<AgentsInfoCanvasMediator>();
    mediationBinder->Bind<StationsInfoCanvasView>().To<StationsInfoCanvasMediator>();
    mediationBinder->Bind<ResourcesInfoCanvasView>().To<ResourcesInfoCanvasMediator>();
    mediationBinder->Bind<GatesInfoCanvasView>().To<GatesInfoCanvasMediator>();
    mediationBinder->Bind<ForgesInfoCanvasView>().To<ForgesInfoCanvasMediator>();
    mediationBinder->Bind<ForgeEntityInfoUIView>().To<ForgeEntityInfoUIMediator>();
    // View and mediator names do not match exactly in this row, nor in the ElixirRewardView row
    // below, so look here for the pairing rather than deriving it from the name.
    mediationBinder->Bind<StationEntityInfoUIView>().To<StationEntityInfoMediator>();
    mediationBinder->Bind<SoftCurrencyRewardView>().To<SoftCurrencyRewardMediator>();
    mediationBinder->Bind<ElixirRewardView>().To<ElixirCurrencyRewardMediator>();
    mediationBinder->Bind<RewardCollectView>().To<RewardCollectMediator>();
    mediationBinder->Bind<AgentBubbleView>().To<AgentBubbleMediator>();
}

// Takes two signal objects: the bundle download sits with the game commands although its signal
// belongs to the asset bundle signals.
void GameContext::BindGameCommands() {
    commandBinder->Bind(_gameSignals->Init).To<InitGameCommand>();
    commandBinder->Bind(_gameSignals->InitEntityAssignments).To<InitEntityAssignmentsRoutingCommand>();
    // The command goes on working over many frames after the dispatch. Runs that overlap are kept
    // apart by the type claims in the launcher model and not by this binding, so a second dispatch
    // may come while the first run is still going.
    commandBinder->Bind(_assetBundleSignals->DownloadAssetBundles).To<DownloadAssetBundlesCommand>();
}

// Each of the three currencies has an add and a remove signal with a command of its own, so a
// change to one currency's handling does not touch the others. A further currency would need both
// rows.
void GameContext::BindPlayerCommands() {
    commandBinder->Bind(_playerSignals->InitData).To<InitializePlayerDataCommand>();
    commandBinder->Bind(_playerSignals->AddSoftCurrency).To<AddSoftCurrencyCommand>();
    commandBinder->Bind(_playerSignals->RemoveSoftCurrency).To<RemoveSoftCurrencyCommand>();
    commandBinder->Bind(_playerSignals->AddElixirCurrency).To<AddElixirCurrencyCommand>();
    commandBinder->Bind(_playerSignals->RemoveElixirCurrency).To<RemoveElixirCurrencyCommand>();
    commandBinder->Bind(_playerSignals->AddDiamondCurrency).To<AddDiamondCurrencyCommand>();
    commandBinder->Bind(_playerSignals->RemoveDiamondCurrency).To<RemoveDiamondCurrencyCommand>();
    // The cards are added first and the automatic assignment is tried second, so the second step
    // can count on the first having been started before it. Removing cards has no such follow-up.
    commandBinder->Bind(_playerSignals->AddCards).To<AddCardsCommand>().To<TryToAutoAssignCardToForge>().InSequence();
    commandBinder->Bind(_playerSignals->RemoveCards).To<RemoveCardsCommand>();
}

// Rows with more than one command end in InSequence, here and in the other methods, which makes
// the order of the To calls part of the behaviour. Rows with a single command have nothing to
// order and leave it out.
void GameContext::BindGridCommands() {
    // The old nodes are released before the new ones are taken. In the opposite order, an entity
    // moved by one node, whose old and new areas overlap, could have the shared nodes marked free
    // again at the end.
    commandBinder->Bind(_gridSignals->NodeMovementSuccess)
        .To<SetOccupiedNodesToAvailableCommand>()
        .To<SetNodesAsOccupiedCommand>()
        .InSequence();
    // This command and the one in the next row are the same two that make up the movement sequence
    // above, bound here singly for callers that need just one half. An edit to either command
    // affects both uses.
    commandBinder->Bind(_gridSignals->SetOccupiedNodesToAvailable).To<SetOccupiedNodesToAvailableCommand>();
    commandBinder->Bind(_gridSignals->InitNodeOccupationComplete).To<SetNodesAsOccupiedCommand>();
    // The check of the selector comes first and the start of the selected entity last, with the
    // two unassigning steps between them, so an entity is detached from its assignee before it
    // starts to be moved.
    commandBinder->Bind(_gridSignals->StartNodeSelector)
        .To<CheckNodeSelectorCommand>()
        .To<UnAssignSelectedAssignorFromAssigneeCommand>()
        .To<UnAssignFromAssigneeRoutingCommand>()
        .To<StartSelectedEntityCommand>()
        .InSequence();
    // The dragging step leads, the two target-change steps follow and the neighbour searches come
    // last, so the searches run after the target has been brought up to date for this dispatch.
    commandBinder->Bind(_gridSignals->DraggingSelectedEntity)
        .To<DraggingSelectedEntityCommand>()
        .To<SelectedEntityTargetNodeChangedCommand>()
        .To<SelectedEntityTargetChangedCommand>()
        .To<SearchEmptyNodeNeighboursCommand>()
        .To<SearchAssigneeEntityEmptyNeighboursCommand>()
        .InSequence();
    // The validity check comes before anything acts on the release. The attempts then follow in
    // order of precedence: collecting a reward, placing on the target node, merging, swapping, and
    // at the end placing on an available node. Moving one of them up gives it the first chance at
    // a release that could suit several.
    commandBinder->Bind(_gridSignals->SelectedEntityReleased)
        .To<HasReleasedNodeIsValidCommand>()
        .To<TryToAutoCollectRewardCommand>()
        .To<TryToPlaceToTargetNodeCommand>()
        .To<TryToMergeWithOtherAgentCommand>()
        .To<TryToSwapWithOtherAgentCommand>()
        .To<PlaceAvailableNodeAndAssignToEntityCommand>()
        .InSequence();
    // A failed release has a signal and a command of its own, so its handling can change without
    // touching the sequence above.
    commandBinder->Bind(_gridSignals->SelectedEntityReleaseFailed).To<SelectedEntityReleaseFailedCommand>();
    commandBinder->Bind(_gridSignals->RemoveEntityNodeData).To<RemoveEntityNodeDataCommand>();
}

// Covers a level from load to the claim that leads to the next one. Stop and Completed are
// separate rows and neither contains the other's steps, so dispatching one does not do the work of
// the other.
void GameContext::BindLevelCommands() {
    // Twelve steps, from the level data check to the look for the next level's bundles. Pool and
    // grid are set up before entities and environments are loaded, and screens and tutorial come
    // before the level starts. The bundle check is last, so it comes after the start of the level
    // being loaded. A new step belongs after whatever it reads and before whatever relies on it.
    commandBinder->Bind(_levelSignals->Load)
        .To<CheckLevelDataCommand>()
        .To<InitPoolCommand>()
        .To<InitGridCommand>()
        .To<LoadEntitiesRoutingCommand>()
        .To<LoadEnvironmentsCommand>()
        .To<CreateResourceRewardsCommand>()
        .To<EnableGridSystemCommand>()
        .To<InitNodeEntitiesCommand>()
        .To<OpenGameScreensCommand>()
        .To<InitTutorialCommand>()
        .To<StartLevelCommand>()
        .To<CheckNextLevelAssetBundleFromServerCommand>()
        .InSequence();
    // Assignments are undone first and earning is stopped second.
    commandBinder->Bind(_levelSignals->Stop)
        .To<UnAssignAllEntitiesCommand>()
        .To<StopAllEarnableEntitiesCommand>()
        .InSequence();
    // The pool command is a template on a list model interface, so each of the five instantiations
    // handles one list; a new kind of entity with its own list needs another row. The step that
    // clears the entity list models stays last, because a list emptied earlier would leave its
    // pool step nothing to send back.
    commandBinder->Bind(_levelSignals->Completed)
        .To<LevelCompletedCommand>()
        .To<CompletePreviousLevelTutorialCommand>()
        .To<ClearPlayerEntityDataCommand>()
        .To<SendAllEnvironmentEntitiesToPoolCommand>()
        .To<SendAllMiningRewardsToPoolCommand>()
        .To<SendAllEntitiesToPoolCommand<IForgeListModel>>()
        .To<SendAllEntitiesToPoolCommand<IStationListModel>>()
        .To<SendAllEntitiesToPoolCommand<IAgentListModel>>()
        .To<SendAllEntitiesToPoolCommand<IResourceListModel>>()
        .To<SendAllEntitiesToPoolCommand<IGateListModel>>()
        .To<ClearAllEntityListModelsCommand>()
        .InSequence();
    // Kept out of the Completed sequence, so the next level loads on the claim signal and not as
    // soon as the level is done.
    commandBinder->Bind(_levelSignals->LevelCompleteClaimButtonClicked).To<LoadNextLevelCommand>();
}

// Four separate signals with one command each: no order is set between assigning, mining and
// completion here, so it depends on when each signal is dispatched.
void GameContext::BindAssignableCommands() {
    commandBinder->Bind(_assignableSignals->UpdateMiningPower).To<UpdateMiningPowerRoutingCommand>();
    commandBinder->Bind(_assignableSignals->AssignToAssignee).To<AssignToAssigneeRoutingCommand>();
    commandBinder->Bind(_assignableSignals->Mining).To<MiningRouterCommand>();
    commandBinder->Bind(_assignableSignals->MiningCompleted).To<MiningCompletedRoutingCommand>();
}

// Creating to a slot and creating directly are different signals with different commands, and only
// the direct one is followed by a second step.
void GameContext::BindAgentCommands() {
    commandBinder->Bind(_agentSignals->CreateToSlot).To<CreateAgentBubbleCommand>();
    // InitNodeEntitiesCommand is also a step of the Load sequence, so it has to work both for a
    // whole level and after a single agent has been created.
    commandBinder->Bind(_agentSignals->Create).To<CreateAgentCommand>().To<InitNodeEntitiesCommand>().InSequence();
    commandBinder->Bind(_agentSignals->ReplaceAgentsNodeData).To<ReplaceAgentsNodeDataCommand>();
    commandBinder->Bind(_agentSignals->Merge).To<MergeAgentsCommand>();
    commandBinder->Bind(_agentSignals->SearchAssignableNeighbours).To<SelectLogicToAssignableNeighbourCommand>();
    commandBinder->Bind(_agentSignals->AttemptToRemove).To<AttemptToRemoveAgentCommand>();
}

// A tick is split over two signals: the first starts and advances it, the second handles its end.
void GameContext::BindEarnableCommands() {
    // Starting comes before progressing, so the progress step finds the tick already begun.
    commandBinder->Bind(_earnableSignals->TickStarted)
        .To<StartEarnableTickCommand>()
        .To<ProgressEarnableTickCommand>()
        .InSequence();
    commandBinder->Bind(_earnableSignals->TickCompleted).To<EarnableTickCompletedCommand>();
}

void GameContext::BindUpgradeableCommands() {
    // The attempt runs ahead of the upgrade itself, so a condition on upgrading belongs in the
    // first command and the change to the entity in the second.
    commandBinder->Bind(_upgradeableSignals->AttemptToUpgrade)
        .To<AttemptToUpgradeCommand>()
        .To<UpgradeUpgradeableEntityCommand>()
        .InSequence();
}

// Groups by subject and not by signal object: the second row listens to a player signal, so this
// method needs both the card and the player signals to be filled.
void GameContext::BindCardCommands() {
    commandBinder->Bind(_cardSignals->AttemptToAssign).To<CardAssignedCommand>();
    // Bound to the change of the card data and not to AddCards or RemoveCards, so the station
    // check follows wherever that signal is dispatched.
    commandBinder->Bind(_playerSignals->CardsDataChanged).To<CheckAssignableStationCardsCommand>();
}

// Despite its name this binds commands; the tutorial signal object itself is bound in BindSignals,
// which must have run before. The tutorial's setup and its completion for a finished level are
// steps of the level sequences instead.
void GameContext::BindTutorialSignals() {
    commandBinder->Bind(_tutorialSignals->InjectTutorialAction).To<InjectTutorialActionCommand>();
    commandBinder->Bind(_tutorialSignals->Completed).To<TutorialStepCompletedCommand>();
}

}  // namespace quarry
