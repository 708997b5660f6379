#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/command/MVCCommandBinding.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/signals/LauncherSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"
#include "startup/StartupFixture.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/TypeKey.hpp"

namespace {

using Names = std::vector<std::string>;

struct BindingRow {
    std::string signal;
    std::function<toolkit::SignalBase&(quarry::GameContext&)> of;
    Names commands;
    bool isSequence;
};

struct LauncherRow {
    std::string signal;
    std::function<toolkit::SignalBase&(quarry::LauncherContext&)> of;
    Names commands;
    bool isSequence;
};

Names CommandNames(const quarry::MVCCommandBinding& binding) {
    Names names;
    for (const quarry::MVCCommandType& type : *binding.Commands()) {
        names.push_back(type.name());
    }
    return names;
}

/// The shared keys among `expected`, in the order they were first bound.
Names SharedKeysAmong(const toolkit::InjectionBinder& shared, const Names& expected) {
    Names found;
    for (const toolkit::TypeKey key : shared.Keys()) {
        if (std::find(expected.begin(), expected.end(), key.Name()) != expected.end()) {
            found.push_back(key.Name());
        }
    }
    return found;
}

const Names kHoldersAndModelsInCreationOrder{
    // The game context: 17 holders, then its models.
    "GameSignals", "PlayerSignals", "GridSignals", "AgentSignals", "LevelSignals", "AssignableSignals",
    "EarnableSignals", "UpgradeableSignals", "CardSignals", "TutorialSignals", "AssetBundleSignals", "AnalyticsSignals",
    "ForgeSignals", "ResourceSignals", "StationSignals", "ScreenSignals", "EntityInfoUISignals", "IGameModel",
    "IPlayerModel", "ICardListModel", "ReportedCardIds", "IScreenModel", "IStationListModel", "IResourceListModel",
    "IEnvironmentListModel", "IGateListModel", "IForgeListModel", "IAgentListModel", "IGridModel",
    "ISelectedEntityModel", "ILevelListModel", "IAssetBundleListModel", "IPoolListModel", "IMiningListModel",
    "IStationCharacterModel", "ISpinWheelListModel",
    // The UI context adds the screen binder and its own holder; the launcher its holder and the options model.
    "IMVCScreenBinder", "UISignals", "LauncherSignals", "DebugOptionsModel"};

const std::vector<BindingRow> kGameRows{
    {"PlayerSignals.InitData",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->InitData; },
     {"InitializePlayerDataCommand"},
     false},
    {"PlayerSignals.AddSoftCurrency",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->AddSoftCurrency; },
     {"AddSoftCurrencyCommand"},
     false},
    {"PlayerSignals.RemoveSoftCurrency",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->RemoveSoftCurrency; },
     {"RemoveSoftCurrencyCommand"},
     false},
    {"PlayerSignals.AddElixirCurrency",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->AddElixirCurrency; },
     {"AddElixirCurrencyCommand"},
     false},
    {"PlayerSignals.RemoveElixirCurrency",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->RemoveElixirCurrency; },
     {"RemoveElixirCurrencyCommand"},
     false},
    {"PlayerSignals.AddDiamondCurrency",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->AddDiamondCurrency; },
     {"AddDiamondCurrencyCommand"},
     false},
    {"PlayerSignals.RemoveDiamondCurrency",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->RemoveDiamondCurrency; },
     {"RemoveDiamondCurrencyCommand"},
     false},
    {"PlayerSignals.AddCards",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->AddCards; },
     {"AddCardsCommand", "PendingCommand<TryToAutoAssignCardToForge>"},
     true},
    {"PlayerSignals.RemoveCards",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->RemoveCards; },
     {"RemoveCardsCommand"},
     false},
    {"GridSignals.NodeMovementSuccess",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->NodeMovementSuccess; },
     {"SetOccupiedNodesToAvailableCommand", "SetNodesAsOccupiedCommand"},
     true},
    {"GridSignals.SetOccupiedNodesToAvailable",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->SetOccupiedNodesToAvailable; },
     {"SetOccupiedNodesToAvailableCommand"},
     false},
    {"GridSignals.InitNodeOccupationComplete",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->InitNodeOccupationComplete; },
     {"SetNodesAsOccupiedCommand"},
     false},
    {"GridSignals.StartNodeSelector",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->StartNodeSelector; },
     {"PendingCommand<CheckNodeSelectorCommand>", "PendingCommand<UnAssignSelectedAssignorFromAssigneeCommand>",
      "PendingCommand<UnAssignFromAssigneeRoutingCommand>", "PendingCommand<StartSelectedEntityCommand>"},
     true},
    {"GridSignals.DraggingSelectedEntity",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->DraggingSelectedEntity; },
     {"PendingCommand<DraggingSelectedEntityCommand>", "PendingCommand<SelectedEntityTargetNodeChangedCommand>",
      "PendingCommand<SelectedEntityTargetChangedCommand>", "PendingCommand<SearchEmptyNodeNeighboursCommand>",
      "PendingCommand<SearchAssigneeEntityEmptyNeighboursCommand>"},
     true},
    {"GridSignals.SelectedEntityReleased",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->SelectedEntityReleased; },
     {"PendingCommand<HasReleasedNodeIsValidCommand>", "PendingCommand<TryToAutoCollectRewardCommand>",
      "PendingCommand<TryToPlaceToTargetNodeCommand>", "PendingCommand<TryToMergeWithOtherAgentCommand>",
      "PendingCommand<TryToSwapWithOtherAgentCommand>", "PendingCommand<PlaceAvailableNodeAndAssignToEntityCommand>"},
     true},
    {"GridSignals.RemoveEntityNodeData",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->RemoveEntityNodeData; },
     {"RemoveEntityNodeDataCommand"},
     false},
    {"LevelSignals.Load",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._levelSignals->Load; },
     {"PendingCommand<CheckLevelDataCommand>", "PendingCommand<InitPoolCommand>", "InitGridCommand",
      "PendingCommand<LoadEntitiesRoutingCommand>", "PendingCommand<LoadEnvironmentsCommand>",
      "PendingCommand<CreateResourceRewardsCommand>", "EnableGridSystemCommand",
      "PendingCommand<InitNodeEntitiesCommand>", "PendingCommand<OpenGameScreensCommand>",
      "PendingCommand<InitTutorialCommand>", "PendingCommand<StartLevelCommand>",
      "PendingCommand<CheckNextLevelAssetBundleFromServerCommand>"},
     true},
    {"LevelSignals.Stop",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._levelSignals->Stop; },
     {"PendingCommand<UnAssignAllEntitiesCommand>", "PendingCommand<StopAllEarnableEntitiesCommand>"},
     true},
    {"LevelSignals.Completed",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._levelSignals->Completed; },
     {"PendingCommand<LevelCompletedCommand>", "PendingCommand<CompletePreviousLevelTutorialCommand>",
      "ClearPlayerEntityDataCommand", "PendingCommand<SendAllEnvironmentEntitiesToPoolCommand>",
      "PendingCommand<SendAllMiningRewardsToPoolCommand>",
      "PendingCommand<SendAllEntitiesToPoolCommand<IForgeListModel> >",
      "PendingCommand<SendAllEntitiesToPoolCommand<IStationListModel> >",
      "PendingCommand<SendAllEntitiesToPoolCommand<IAgentListModel> >",
      "PendingCommand<SendAllEntitiesToPoolCommand<IResourceListModel> >",
      "PendingCommand<SendAllEntitiesToPoolCommand<IGateListModel> >",
      "PendingCommand<ClearAllEntityListModelsCommand>"},
     true},
    {"AgentSignals.Create",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._agentSignals->Create; },
     {"PendingCommand<CreateAgentCommand>", "PendingCommand<InitNodeEntitiesCommand>"},
     true},
    {"EarnableSignals.TickStarted",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._earnableSignals->TickStarted; },
     {"PendingCommand<StartEarnableTickCommand>", "PendingCommand<ProgressEarnableTickCommand>"},
     true},
    {"UpgradeableSignals.AttemptToUpgrade",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._upgradeableSignals->AttemptToUpgrade; },
     {"PendingCommand<AttemptToUpgradeCommand>", "PendingCommand<UpgradeUpgradeableEntityCommand>"},
     true},
};

const std::vector<LauncherRow> kLauncherRows{
    {"LauncherSignals.Start",
     [](quarry::LauncherContext& c) -> toolkit::SignalBase& { return c._launcherSignals->Start; },
     {"PendingCommand<OpenSplashScreenCommand>", "PendingCommand<InitializeStartupBundlesCommand>",
      "PendingCommand<LoadLocalBundlesCommand>", "PendingFetchAssetBundlesCommand"},
     true},
    {"AssetBundleSignals.AssetBundleDownloadFinished",
     [](quarry::LauncherContext& c) -> toolkit::SignalBase& {
         return c._assetBundleSignals->AssetBundleDownloadFinished;
     },
     {"LauncherFinishedCommand", "DebugOptionsRegisterCommand<DebugOptionsModel>"},
     false},
};

class BindingTablesTest : public startup_test::StartupFixture {
protected:
    BindingTablesTest() { LoadScene(); }
};

}  // namespace

TEST_F(BindingTablesTest, HoldersAndModelsAreMadeInTableOrderGameThenUIThenLauncher) {
    EXPECT_EQ(SharedKeysAmong(*runtime.Get().SharedBinder(), kHoldersAndModelsInCreationOrder),
              kHoldersAndModelsInCreationOrder);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(BindingTablesTest, GameContextBindsEachSignalToItsCommandsPositionByPosition) {
    quarry::GameContext& game = *Game();
    for (const BindingRow& row : kGameRows) {
        SCOPED_TRACE(row.signal);
        const auto binding = game.commandBinder->GetBinding(row.of(game));
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(CommandNames(*binding), row.commands);
        EXPECT_EQ(binding->IsSequence(), row.isSequence);
    }
}

TEST_F(BindingTablesTest, LauncherContextBindsTheLaunchInSequenceAndTheHandOverAllAtOnce) {
    quarry::LauncherContext& launcher = *Launcher();
    for (const LauncherRow& row : kLauncherRows) {
        SCOPED_TRACE(row.signal);
        const auto binding = launcher.commandBinder->GetBinding(row.of(launcher));
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(CommandNames(*binding), row.commands);
        EXPECT_EQ(binding->IsSequence(), row.isSequence);
    }
}

TEST_F(BindingTablesTest, EachSignalIsBoundInTheContextThatOwnsItsRowOnly) {
    // A signal bound twice would run its commands twice, once per context.
    EXPECT_EQ(UI()->commandBinder->GetBinding(Game()->_playerSignals->InitData), nullptr);
    EXPECT_EQ(Launcher()->commandBinder->GetBinding(Game()->_playerSignals->InitData), nullptr);
    EXPECT_EQ(Game()->commandBinder->GetBinding(Launcher()->_launcherSignals->Start), nullptr);
    EXPECT_EQ(Game()->commandBinder->GetBinding(Launcher()->_assetBundleSignals->AssetBundleDownloadFinished), nullptr);
}
