/*
 * Sends one "agent_purchase" event per run. The agent level is injected, while the purchase count
 * is read from the player model only when Execute runs.
 */
#include "analytics/commands/BuyAgentAnalyticsCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void BuyAgentAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_agentLevelId);
}

void BuyAgentAnalyticsCommand::Execute() {
    Send("agent_purchase", LevelParameters()
                               .Set("agent_level_id", _agentLevelId)
                               .Set("purchase_count", _playerModel->GetPurchasedAgentCount()));
}

}  // namespace quarry
