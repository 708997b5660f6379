/*
 * Holds the expected wiring of the game, UI and launcher contexts as tables and compares it with
 * what the loaded scene really bound. A row pairs a signal, reached through a function on its
 * context, with the names of its commands; other tables list the shared holders and models in
 * creation order and the key of each screen view. The fixture loads the scene before a test body
 * runs, and the tests then walk the tables, look up each binding and compare. A change to the
 * contexts' bindings therefore needs the matching change here.
 */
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
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/GameSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/signals/LauncherSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/signals/TutorialSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"
#include "screens/cards/CardManagerScreensView.hpp"
#include "screens/chest/ChestOpeningScreensView.hpp"
#include "screens/coinfly/CollectCoinAnimationScreensView.hpp"
#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/hud/MenubarScreensView.hpp"
#include "screens/hud/TopBarScreensView.hpp"
#include "screens/nextmine/NextMinePopUpScreensView.hpp"
#include "screens/settings/SettingsScreensView.hpp"
#include "screens/settings/SettingsToggleState.hpp"
#include "screens/spin/SpinWheelScreensView.hpp"
#include "screens/splash/SplashScreensView.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "startup/StartupFixture.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/TypeKey.hpp"

namespace {

using Names = std::vector<std::string>;

// One signal of the game context with the commands it must run.
struct BindingRow {
    // Used as the trace label when a row fails; it is not compared with anything, so a wrong label
    // misleads but does not fail.
    std::string signal;
    // Takes the context as an argument because the tables are built before any scene is loaded,
    // when there is no signal to refer to yet.
    std::function<toolkit::SignalBase&(quarry::GameContext&)> of;
    // Compared as a whole list, so a swapped, extra or absent command fails the row, as does a
    // change of name.
    Names commands;
    // True where the commands run one after another in the listed order. In the game table this
    // holds for the rows with several commands, and the rows with one command have false.
    bool isSequence;
};

// Has no sequence flag, because the UI test expects the same answer, false, for its whole table.
struct UIRow {
    std::string signal;
    std::function<toolkit::SignalBase&(quarry::UIContext&)> of;
    Names commands;
};

// Needs the flag again: both launcher rows have several commands, but just the first is a
// sequence.
struct LauncherRow {
    std::string signal;
    std::function<toolkit::SignalBase&(quarry::LauncherContext&)> of;
    Names commands;
    bool isSequence;
};

// Turns a binding's command types into their names, keeping their order. The command list is
// dereferenced unchecked, so the caller must pass a binding that has one.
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
    // Walks the binder's keys and not the expected names, so the result shows the binder's order.
    // With keys B, X, A and expected names A, B it returns B, A: X is dropped, and the comparison
    // then fails on the order.
    for (const toolkit::TypeKey key : shared.Keys()) {
        // Shared keys outside the list are skipped, so a new shared binding does not fail the test
        // until its name is added to the list.
        if (std::find(expected.begin(), expected.end(), key.Name()) != expected.end()) {
            found.push_back(key.Name());
        }
    }
    return found;
}

// Serves twice, as the filter for the binder's keys and as the order they must come in. A name
// that is never bound leaves the result one entry short, which fails the comparison too.
const Names kHoldersAndModelsInCreationOrder{
    // The game context: 17 holders, then its models.
    "GameSignals", "PlayerSignals", "GridSignals", "AgentSignals", "LevelSignals", "AssignableSignals",
    "EarnableSignals", "UpgradeableSignals", "CardSignals", "TutorialSignals", "AssetBundleSignals", "AnalyticsSignals",
    "ForgeSignals", "ResourceSignals", "StationSignals", "ScreenSignals", "EntityInfoUISignals", "IGameModel",
    "ILauncherModel", "IPlayerModel", "ICardListModel", "ReportedCardIds", "IScreenModel", "IStationListModel",
    "IResourceListModel", "IEnvironmentListModel", "IGateListModel", "IForgeListModel", "IAgentListModel", "IGridModel",
    "ISelectedEntityModel", "ILevelListModel", "IAssetBundleListModel", "IPoolListModel", "IMiningListModel",
    "IMiningRewardsModel", "IStationCharacterModel", "ISpinWheelListModel", "ITutorialModel",
    // The UI context adds the screen binder and its own holder; the launcher its holder and the options model.
    "IMVCScreenBinder", "UISignals", "LauncherSignals", "DebugOptionsModel"};

// The order of commands within a row matters, while the order of the rows does not, since each is
// looked up by its own signal. The first commands of `StartNodeSelector` and
// `SelectedEntityReleased` are also the names that the tutorial tests take as the normal chains,
// so a change to either concerns those tests as well. Each lambda spells out its return type
// because a deduced one would drop the reference and yield a copy of the signal instead of the
// bound one.
const std::vector<BindingRow> kGameRows{
    {"GameSignals.InitEntityAssignments",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gameSignals->InitEntityAssignments; },
     {"InitEntityAssignmentsRoutingCommand"},
     false},
    {"AssetBundleSignals.DownloadAssetBundles",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._assetBundleSignals->DownloadAssetBundles; },
     {"DownloadAssetBundlesCommand"},
     false},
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
     {"AddCardsCommand", "TryToAutoAssignCardToForge"},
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
     {"CheckNodeSelectorCommand", "UnAssignSelectedAssignorFromAssigneeCommand", "UnAssignFromAssigneeRoutingCommand",
      "StartSelectedEntityCommand"},
     true},
    {"GridSignals.DraggingSelectedEntity",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->DraggingSelectedEntity; },
     {"DraggingSelectedEntityCommand", "SelectedEntityTargetNodeChangedCommand", "SelectedEntityTargetChangedCommand",
      "SearchEmptyNodeNeighboursCommand", "SearchAssigneeEntityEmptyNeighboursCommand"},
     true},
    {"GridSignals.SelectedEntityReleased",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->SelectedEntityReleased; },
     {"HasReleasedNodeIsValidCommand", "TryToAutoCollectRewardCommand", "TryToPlaceToTargetNodeCommand",
      "TryToMergeWithOtherAgentCommand", "TryToSwapWithOtherAgentCommand",
      "PlaceAvailableNodeAndAssignToEntityCommand"},
     true},
    {"GridSignals.SelectedEntityReleaseFailed",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->SelectedEntityReleaseFailed; },
     {"SelectedEntityReleaseFailedCommand"},
     false},
    {"GridSignals.RemoveEntityNodeData",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gridSignals->RemoveEntityNodeData; },
     {"RemoveEntityNodeDataCommand"},
     false},
    {"LevelSignals.Load",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._levelSignals->Load; },
     {"CheckLevelDataCommand", "InitPoolCommand", "InitGridCommand", "LoadEntitiesRoutingCommand",
      "LoadEnvironmentsCommand", "CreateResourceRewardsCommand", "EnableGridSystemCommand", "InitNodeEntitiesCommand",
      "OpenGameScreensCommand", "InitTutorialCommand", "StartLevelCommand",
      "CheckNextLevelAssetBundleFromServerCommand"},
     true},
    {"LevelSignals.Stop",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._levelSignals->Stop; },
     {"UnAssignAllEntitiesCommand", "StopAllEarnableEntitiesCommand"},
     true},
    {"LevelSignals.Completed",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._levelSignals->Completed; },
     {"LevelCompletedCommand", "CompletePreviousLevelTutorialCommand", "ClearPlayerEntityDataCommand",
      "SendAllEnvironmentEntitiesToPoolCommand", "SendAllMiningRewardsToPoolCommand",
      "SendAllEntitiesToPoolCommand<IForgeListModel>", "SendAllEntitiesToPoolCommand<IStationListModel>",
      "SendAllEntitiesToPoolCommand<IAgentListModel>", "SendAllEntitiesToPoolCommand<IResourceListModel>",
      "SendAllEntitiesToPoolCommand<IGateListModel>", "ClearAllEntityListModelsCommand"},
     true},
    {"LevelSignals.LevelCompleteClaimButtonClicked",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._levelSignals->LevelCompleteClaimButtonClicked; },
     {"LoadNextLevelCommand"},
     false},
    {"GameSignals.Init",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._gameSignals->Init; },
     {"InitGameCommand"},
     false},
    {"AssignableSignals.UpdateMiningPower",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._assignableSignals->UpdateMiningPower; },
     {"UpdateMiningPowerRoutingCommand"},
     false},
    {"AssignableSignals.AssignToAssignee",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._assignableSignals->AssignToAssignee; },
     {"AssignToAssigneeRoutingCommand"},
     false},
    {"AssignableSignals.Mining",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._assignableSignals->Mining; },
     {"MiningRouterCommand"},
     false},
    {"AssignableSignals.MiningCompleted",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._assignableSignals->MiningCompleted; },
     {"MiningCompletedRoutingCommand"},
     false},
    {"AgentSignals.CreateToSlot",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._agentSignals->CreateToSlot; },
     {"CreateAgentBubbleCommand"},
     false},
    {"AgentSignals.Create",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._agentSignals->Create; },
     {"CreateAgentCommand", "InitNodeEntitiesCommand"},
     true},
    {"AgentSignals.ReplaceAgentsNodeData",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._agentSignals->ReplaceAgentsNodeData; },
     {"ReplaceAgentsNodeDataCommand"},
     false},
    {"AgentSignals.Merge",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._agentSignals->Merge; },
     {"MergeAgentsCommand"},
     false},
    {"AgentSignals.SearchAssignableNeighbours",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._agentSignals->SearchAssignableNeighbours; },
     {"SelectLogicToAssignableNeighbourCommand"},
     false},
    {"AgentSignals.AttemptToRemove",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._agentSignals->AttemptToRemove; },
     {"AttemptToRemoveAgentCommand"},
     false},
    {"EarnableSignals.TickStarted",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._earnableSignals->TickStarted; },
     {"StartEarnableTickCommand", "ProgressEarnableTickCommand"},
     true},
    {"EarnableSignals.TickCompleted",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._earnableSignals->TickCompleted; },
     {"EarnableTickCompletedCommand"},
     false},
    {"UpgradeableSignals.AttemptToUpgrade",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._upgradeableSignals->AttemptToUpgrade; },
     {"AttemptToUpgradeCommand", "UpgradeUpgradeableEntityCommand"},
     true},
    {"CardSignals.AttemptToAssign",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._cardSignals->AttemptToAssign; },
     {"CardAssignedCommand"},
     false},
    {"PlayerSignals.CardsDataChanged",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._playerSignals->CardsDataChanged; },
     {"CheckAssignableStationCardsCommand"},
     false},
    {"TutorialSignals.InjectTutorialAction",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._tutorialSignals->InjectTutorialAction; },
     {"InjectTutorialActionCommand"},
     false},
    {"TutorialSignals.Completed",
     [](quarry::GameContext& c) -> toolkit::SignalBase& { return c._tutorialSignals->Completed; },
     {"TutorialStepCompletedCommand"},
     false},
};

// The three `ResourceSignals` rows belong here although that holder is created with the game
// context: who makes a holder and who binds its signals are separate matters, and the test checks
// that the game's binder has no row for them.
const std::vector<UIRow> kUIRows{
    {"UISignals.BuyAgent",
     [](quarry::UIContext& c) -> toolkit::SignalBase& { return c._uiSignals->BuyAgent; },
     {"BuyAgentCommand"}},
    {"ResourceSignals.CollectSoftCurrencyReward",
     [](quarry::UIContext& c) -> toolkit::SignalBase& { return c._resourceSignals->CollectSoftCurrencyReward; },
     {"StartAddSoftCurrencyAnimationFromWorldSpaceCommand"}},
    {"ResourceSignals.CollectElixirCurrencyReward",
     [](quarry::UIContext& c) -> toolkit::SignalBase& { return c._resourceSignals->CollectElixirCurrencyReward; },
     {"StartAddElixirCurrencyAnimationFromWorldSpaceCommand"}},
    {"ResourceSignals.CollectDiamondCurrencyReward",
     [](quarry::UIContext& c) -> toolkit::SignalBase& { return c._resourceSignals->CollectDiamondCurrencyReward; },
     {"StartAddDiamondCurrencyAnimationFromWorldSpaceCommand"}},
    {"UISignals.OpenSettingsScreen",
     [](quarry::UIContext& c) -> toolkit::SignalBase& { return c._uiSignals->OpenSettingsScreen; },
     {"OpenSettingsScreenCommand"}},
    {"UISignals.CloseSettingsScreen",
     [](quarry::UIContext& c) -> toolkit::SignalBase& { return c._uiSignals->CloseSettingsScreen; },
     {"CloseSettingsScreenCommand"}},
    {"UISignals.SpinWheelFreeSpinClicked",
     [](quarry::UIContext& c) -> toolkit::SignalBase& { return c._uiSignals->SpinWheelFreeSpinClicked; },
     {"SpinWheelFreeSpinClickedCommand"}},
    {"UISignals.SpinWheelGiftSelected",
     [](quarry::UIContext& c) -> toolkit::SignalBase& { return c._uiSignals->SpinWheelGiftSelected; },
     {"SpinWheelGiftSelectedCommand"}},
};

// The start row is a sequence of four: splash screen, startup bundles, local bundles, then the
// fetch. The finish row has two commands that do not wait for one another.
const std::vector<LauncherRow> kLauncherRows{
    {"LauncherSignals.Start",
     [](quarry::LauncherContext& c) -> toolkit::SignalBase& { return c._launcherSignals->Start; },
     {"OpenSplashScreenCommand", "InitializeStartupBundlesCommand", "LoadLocalBundlesCommand",
      "FetchAssetBundlesCommand"},
     true},
    {"AssetBundleSignals.AssetBundleDownloadFinished",
     [](quarry::LauncherContext& c) -> toolkit::SignalBase& {
         // This signal's holder is also listed among the game context's, but the launcher is the
         // one that binds it.
         return c._assetBundleSignals->AssetBundleDownloadFinished;
     },
     {"LauncherFinishedCommand", "DebugOptionsRegisterCommand<DebugOptionsModel>"},
     false},
};

// Pairs a screen view's type with the text key that the screen model must give for it.
struct ScreenRow {
    // Written out by hand, because it does not always follow from the type's name:
    // `TopBarScreensView` has the key "Topbar", with a small b.
    std::string key;
    // The type is held as a value, so one loop can look up views that have unrelated C++ types.
    toolkit::TypeKey view;
};

// "Tutorial" and "CanvasBlocker" are also mapped by hand in the tutorial fixture, so a renamed key
// has to be changed there too.
const std::vector<ScreenRow> kScreenRows{
    {"Splash", toolkit::TypeKey::Of<quarry::SplashScreensView>()},
    {"Menubar", toolkit::TypeKey::Of<quarry::MenubarScreensView>()},
    {"Topbar", toolkit::TypeKey::Of<quarry::TopBarScreensView>()},
    {"NextMinePopUp", toolkit::TypeKey::Of<quarry::NextMinePopUpScreensView>()},
    {"Settings", toolkit::TypeKey::Of<quarry::SettingsScreensView>()},
    {"ChestOpening", toolkit::TypeKey::Of<quarry::ChestOpeningScreensView>()},
    {"CardManager", toolkit::TypeKey::Of<quarry::CardManagerScreensView>()},
    {"Tutorial", toolkit::TypeKey::Of<quarry::TutorialScreensView>()},
    {"CollectCoinAnimation", toolkit::TypeKey::Of<quarry::CollectCoinAnimationScreensView>()},
    {"SpinWheel", toolkit::TypeKey::Of<quarry::SpinWheelScreensView>()},
    {"CanvasBlocker", toolkit::TypeKey::Of<quarry::CanvasBlockerScreensView>()},
};

// GoogleTest makes a new fixture for each test, so the scene is loaded afresh and bindings cannot
// carry over from one test to the next.
class BindingTablesTest : public startup_test::StartupFixture {
protected:
    // Loads the scene during construction, so the three contexts are there when a test body asks
    // for them.
    BindingTablesTest() { LoadScene(); }
};

}  // namespace

TEST_F(BindingTablesTest, HoldersAndModelsAreMadeInTableOrderGameThenUIThenLauncher) {
    // The equality covers presence and order together: two names bound the other way round fail
    // just as an unbound one does.
    EXPECT_EQ(SharedKeysAmong(*runtime.Get().SharedBinder(), kHoldersAndModelsInCreationOrder),
              kHoldersAndModelsInCreationOrder);
    // An error logged during the load fails the test even if the order is right, and the logged
    // lines are printed with it.
    EXPECT_EQ(ErrorCount(), 0u) << ErrorLines();
}

// Looks up each row's signal in the game's own binder and compares names, order and sequence flag.
TEST_F(BindingTablesTest, GameContextBindsEachSignalToItsCommandsPositionByPosition) {
    quarry::GameContext& game = *Game();
    for (const BindingRow& row : kGameRows) {
        SCOPED_TRACE(row.signal);
        // The row's function is called with the live game context, so the lookup uses the very
        // signal object that the context bound.
        const auto binding = game.commandBinder->GetBinding(row.of(game));
        // An assertion rather than an expectation, because the next lines dereference the binding.
        // The first unbound signal therefore ends the test, and the rows after it go unchecked.
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(CommandNames(*binding), row.commands);
        // Checked apart from the names, since the right commands in the right order could still be
        // bound without being a sequence.
        EXPECT_EQ(binding->IsSequence(), row.isSequence);
    }
}

// The same comparison for the launcher, where the flag tells the two rows apart: `Start` is a
// sequence, and the finished download is not.
TEST_F(BindingTablesTest, LauncherContextBindsTheLaunchInSequenceAndTheHandOverAllAtOnce) {
    quarry::LauncherContext& launcher = *Launcher();
    for (const LauncherRow& row : kLauncherRows) {
        SCOPED_TRACE(row.signal);
        const auto binding = launcher.commandBinder->GetBinding(row.of(launcher));
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(CommandNames(*binding), row.commands);
        // For the finished download this must be false, although the row names two commands.
        EXPECT_EQ(binding->IsSequence(), row.isSequence);
    }
}

// Checks the screen keys first, then the UI's signals, which must be bound in the UI context and
// nowhere in the game context.
TEST_F(BindingTablesTest, UIContextMapsEachScreenToItsKeyAndEachSignalToOneCommand) {
    quarry::UIContext& ui = *UI();
    for (const ScreenRow& row : kScreenRows) {
        SCOPED_TRACE(row.key);
        // Looks up by type and compares the key, so a view mapped under another view's key shows
        // up in the row that names it.
        EXPECT_EQ(ui.screenModel->GetScreenKeyWithType(row.view), row.key);
    }
    for (const UIRow& row : kUIRows) {
        SCOPED_TRACE(row.signal);
        const auto binding = ui.commandBinder->GetBinding(row.of(ui));
        ASSERT_NE(binding, nullptr);
        // Each list in the UI table holds one name, so a second command on any of these signals
        // fails here.
        EXPECT_EQ(CommandNames(*binding), row.commands);
        EXPECT_FALSE(binding->IsSequence());
        // The same signal object is looked up in the game's binder. A binding there as well would
        // run a second command for one dispatch, such as one purchase.
        EXPECT_EQ(Game()->commandBinder->GetBinding(row.of(ui)), nullptr);
    }
    // Asks for the state twice and compares the results; a binding that made a new object per
    // request would give two different ones, and a toggle changed through one would not show in
    // the other.
    EXPECT_EQ(ui.injectionBinder->GetInstance<quarry::SettingsToggleState>(),
              ui.injectionBinder->GetInstance<quarry::SettingsToggleState>())
        << "the toggles are kept in one instance for the run";
}

// Samples a few signals across the contexts, where the UI test checks its whole table against the
// game.
TEST_F(BindingTablesTest, EachSignalIsBoundInTheContextThatOwnsItsRowOnly) {
    // A signal bound twice would run its commands twice, once per context.
    EXPECT_EQ(UI()->commandBinder->GetBinding(Game()->_playerSignals->InitData), nullptr);
    // The launcher has its own binder, so the UI's answer says nothing about this one and it is
    // asked separately.
    EXPECT_EQ(Launcher()->commandBinder->GetBinding(Game()->_playerSignals->InitData), nullptr);
    // The opposite direction: the launcher's start signal must be unknown to the game's binder.
    EXPECT_EQ(Game()->commandBinder->GetBinding(Launcher()->_launcherSignals->Start), nullptr);
    // Worth its own check because the game context has a row for another signal of this holder,
    // `DownloadAssetBundles`, so the finished signal could easily end up bound in both places.
    EXPECT_EQ(Game()->commandBinder->GetBinding(Launcher()->_assetBundleSignals->AssetBundleDownloadFinished), nullptr);
}
