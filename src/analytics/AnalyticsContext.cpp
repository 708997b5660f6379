/*
 * Connects the analytics signals to the commands that answer them. mapBindings takes one
 * AnalyticsSignals object from the cross-context binding, keeps it in a member and binds its
 * signals to command types one by one. From then on a dispatched signal is what starts a command;
 * nothing here calls one directly.
 */
#include "analytics/AnalyticsContext.hpp"

#include "analytics/commands/BoosterClickedAnalyticsCommand.hpp"
#include "analytics/commands/BuyAgentAnalyticsCommand.hpp"
#include "analytics/commands/CreateAgentAnalyticsCommand.hpp"
#include "analytics/commands/EntityUpgradedAnalyticsCommand.hpp"
#include "analytics/commands/LevelCompletedAnalyticsCommand.hpp"
#include "analytics/commands/LevelStartedAnalyticsCommand.hpp"
#include "analytics/commands/MergeAgentsAnalyticsCommand.hpp"
#include "analytics/commands/PlayerCurrencyChangedRouterCommand.hpp"
#include "analytics/commands/ResourceMinedAnalyticsCommand.hpp"
#include "analytics/commands/ScreenButtonClickedAnalyticsCommand.hpp"
#include "analytics/commands/StationAutomatedAnalyticsCommand.hpp"
#include "analytics/commands/StationUnlockedAnalyticsCommand.hpp"
#include "analytics/commands/TutorialCompletedAnalyticsEventCommand.hpp"
#include "analytics/commands/TutorialStartAnalyticsEventCommand.hpp"
#include "framework/context/BindingExtension.hpp"

namespace quarry {

void AnalyticsContext::mapBindings() {
    // The base's bindings go in before this context adds its own through the same two binders.
    MVCContext::mapBindings();
    // The object is bound across contexts, so a signal dispatched from another context reaches the
    // commands bound below. A separate instance here would never hear it.
    _analyticsSignals = BindingExtension::BindCrossContextSingletonSafely<AnalyticsSignals>(*injectionBinder);
    IMVCCommandBinder& commands = *commandBinder;
    AnalyticsSignals& signals = *_analyticsSignals;
    commands.Bind(signals.LevelStarted).To<LevelStartedAnalyticsCommand>();
    commands.Bind(signals.LevelCompleted).To<LevelCompletedAnalyticsCommand>();
    commands.Bind(signals.BuyAgent).To<BuyAgentAnalyticsCommand>();
    commands.Bind(signals.MergeAgents).To<MergeAgentsAnalyticsCommand>();
    commands.Bind(signals.CreateAgent).To<CreateAgentAnalyticsCommand>();
    commands.Bind(signals.ResourceMined).To<ResourceMinedAnalyticsCommand>();
    commands.Bind(signals.StationUnlocked).To<StationUnlockedAnalyticsCommand>();
    commands.Bind(signals.StationAutomated).To<StationAutomatedAnalyticsCommand>();
    commands.Bind(signals.EntityUpgraded).To<EntityUpgradedAnalyticsCommand>();
    // Unlike its neighbours, this command sends no event when it runs: it attaches panel listeners
    // that send events later.
    commands.Bind(signals.ScreenButtonClicked).To<ScreenButtonClickedAnalyticsCommand>();
    commands.Bind(signals.BoosterClicked).To<BoosterClickedAnalyticsCommand>();
    // One signal covers the currency changes; the command picks the event function by cause.
    commands.Bind(signals.PlayerCurrencyChangedRouter).To<PlayerCurrencyChangedRouterCommand>();
    commands.Bind(signals.TutorialStart).To<TutorialStartAnalyticsEventCommand>();
    commands.Bind(signals.TutorialCompleted).To<TutorialCompletedAnalyticsEventCommand>();
}

}  // namespace quarry
